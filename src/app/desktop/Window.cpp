// memory-parade: the real game in a desktop window.
#include "app/GameRun.h"
#include "app/Modes.h"

int RunWindow(const CommandLine& cmd) { return RunGame(cmd, true); }
