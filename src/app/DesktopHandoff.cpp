// execv of the sibling program (or the one on the PATH when this program's
// own path is not known); its argv[0] is its own path, so that it finds
// the assets beside itself as this program does.
#include "app/DesktopHandoff.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/AssetLocator.h"
#include "platform/core/PrintableText.h"

std::string DesktopHandoff::Beside(const std::string& programPath) {
    const size_t slash = programPath.rfind('/');
    return (slash == std::string::npos ? std::string() : programPath.substr(0, slash + 1)) + kProgram;
}

int DesktopHandoff::Run(const CommandLine& cmd, char** argv) {
    (void)cmd;
    std::string program = Beside(AssetLocator::ProgramPath(argv[0]));
    char* first = argv[0];
    argv[0] = program.data();
    // Found on the PATH when this program was too.
    if (program == kProgram) ::execvp(program.c_str(), argv);
    else ::execv(program.c_str(), argv);
    const int err = errno;
    argv[0] = first;
    std::fprintf(stderr, "memory-parade: cannot start %s, which draws the window and screenshots: %s\n",
                 PrintableText::Quote(program).c_str(), std::strerror(err));
    return 1;
}
