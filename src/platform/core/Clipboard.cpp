// The installed clipboard writer.
#include "platform/core/Clipboard.h"

namespace {
// Keeps one writer for the whole program. Set returns false without calling anything when none is
// installed, and Install hands back the old writer so it can be restored.
Clipboard::Writer& Current() {
    static Clipboard::Writer writer;
    return writer;
}
}  // namespace

bool Clipboard::Set(const std::string& text) { return Current() && Current()(text); }
bool Clipboard::Available() { return static_cast<bool>(Current()); }
Clipboard::Writer Clipboard::Install(Writer writer) {
    Writer previous = std::move(Current());
    Current() = std::move(writer);
    return previous;
}
