// execv of the sibling program (or the one on the PATH when this program's
// own path is not known); its argv[0] is its own path, so that it finds
// the assets beside itself as this program does.
#include "app/ProgramHandoff.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/AssetLocator.h"
#include "platform/core/PrintableText.h"

std::string ProgramHandoff::Beside(const std::string& programPath, const char* program) {
    const size_t slash = programPath.rfind('/');
    return (slash == std::string::npos ? std::string() : programPath.substr(0, slash + 1)) + program;
}

int ProgramHandoff::ToDesktop(const CommandLine& cmd, char** argv) {
    (void)cmd;
    return Run(kDesktop, "draws the window and screenshots", argv);
}

int ProgramHandoff::ToOnline(const CommandLine& cmd, char** argv) {
    (void)cmd;
    return Run(kOnline, "sends a headless run's scores to the ranking server", argv);
}

int ProgramHandoff::Run(const char* name, const char* purpose, char** argv) {
    std::string program = Beside(AssetLocator::ProgramPath(argv[0]), name);
    char* first = argv[0];
    argv[0] = program.data();
    // Found on the PATH when this program was too.
    if (program == name) ::execvp(program.c_str(), argv);
    else ::execv(program.c_str(), argv);
    const int err = errno;
    argv[0] = first;
    std::fprintf(stderr, "memory-parade: cannot start %s, which %s: %s\n", PrintableText::Quote(program).c_str(),
                 purpose, std::strerror(err));
    return 1;
}
