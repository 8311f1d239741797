// Hands a mode that draws over to the desktop program, memory-parade-desktop,
// which lies beside this one: the process becomes that program with the same
// arguments and environment, so exit codes and output are its own.
#pragma once

#include <string>

#include "app/CommandLine.h"

class DesktopHandoff {
public:
    static constexpr const char* kProgram = "memory-parade-desktop";

    // Returns only when the desktop program could not be started: 1, with a message.
    static int Run(const CommandLine& cmd, char** argv);
    // The desktop program's path beside `programPath`.
    static std::string Beside(const std::string& programPath);
};
