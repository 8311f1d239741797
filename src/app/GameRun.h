// Runs the game on a platform until the session says it is over, then prints the
// one-line summary on standard error. Headless runs step the simulated clock as
// fast as the CPU allows; windowed runs follow real time, unless a script or a
// screenshot is asked for, which run on exact fixed steps so they repeat.
#pragma once

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "platform/backend/Platform.h"

// Opens the platform of a run that draws: a window, or a headless run's
// screenshots (`fixed` steps on the simulated clock). Null with `error` set when
// it cannot. The desktop program sets one; without it such runs fail.
using PixelPlatformOpener = std::unique_ptr<Platform> (*)(const CommandLine& cmd, bool windowed, bool fixed,
                                                          std::string& error);
void SetPixelPlatformOpener(PixelPlatformOpener opener);
// Opens the ranking client's HTTP service. The programs that link the HTTP
// client set one; a run without it keeps the ranking off.
void SetHttpServiceOpener(HttpServiceOpener opener);

int RunGame(const CommandLine& cmd, bool windowed);
