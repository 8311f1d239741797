// The game's platform on the desktop backend: a window on real time, or fixed
// steps for scripts and screenshots (offscreen when headless).
#pragma once

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "platform/backend/Platform.h"

class SdlGameWindow {
public:
    static std::unique_ptr<Platform> Open(const CommandLine& cmd, bool windowed, bool fixed, std::string& error);
};
