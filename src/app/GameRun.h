// Runs the game on a platform until the session says it is over, then prints the
// one-line summary on standard error. Headless runs step the simulated clock as
// fast as the CPU allows; windowed runs follow real time, unless a script or a
// screenshot is asked for, which run on exact fixed steps so they repeat.
#pragma once

#include "app/CommandLine.h"

int RunGame(const CommandLine& cmd, bool windowed);
