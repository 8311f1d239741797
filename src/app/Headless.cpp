// memory-parade --headless: the real game without a window, on simulated time.
#include "app/GameRun.h"
#include "app/Modes.h"

int RunHeadless(const CommandLine& cmd) { return RunGame(cmd, false); }
