// The system clipboard, where the platform has one: the desktop backend
// installs its writer; headless runs and platforms without one have none, and
// Set says so by returning false.
#pragma once

#include <functional>
#include <string>

class Clipboard {
public:
    using Writer = std::function<bool(const std::string& text)>;
    // False when there is no clipboard or it refused the text.
    static bool Set(const std::string& text);
    static bool Available();
    // Null removes it; returns the previous writer.
    static Writer Install(Writer writer);
};
