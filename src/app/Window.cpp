// Placeholder until this mode is built.
#include <cstdio>

#include "app/Modes.h"

int RunWindow(const CommandLine&) {
    std::fprintf(stderr, "memory-parade: this mode is not built yet\n");
    return 2;
}
