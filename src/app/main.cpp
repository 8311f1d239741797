// memory-parade: parses the command line and runs the chosen mode.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Modes.h"
#include "platform/core/PrintableText.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    CommandLine cmd;
    std::string error;
    if (!cmd.Parse(args, error)) {
        std::fprintf(stderr, "memory-parade: %s\n", PrintableText::Escape(error).c_str());
        return 2;
    }
    switch (cmd.mode) {
        case CommandLine::Mode::CheckContent: return RunCheckContent(cmd);
        case CommandLine::Mode::UiGallery: return RunUiGallery(cmd);
        case CommandLine::Mode::Headless: return RunHeadless(cmd);
        case CommandLine::Mode::Window: return RunWindow(cmd);
        case CommandLine::Mode::Stats: return RunStats(cmd);
    }
    return 2;
}
