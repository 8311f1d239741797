// SdlPlatform's options from the command line.
#include "app/desktop/SdlGameWindow.h"

#include <cstdio>
#include <cstdlib>

#include "app/desktop/MenuPictures.h"
#include "platform/backend/sdl/SdlPlatform.h"
#include "platform/core/AssetPaths.h"

// Turns the command line into SdlPlatform options and opens the platform, returning null with the
// reason in `error` when that fails.
std::unique_ptr<Platform> SdlGameWindow::Open(const CommandLine& cmd, bool windowed, bool fixed, std::string& error) {
    // The last argument, 0, keeps a driver already set in the environment. This must come before
    // Open, when SDL chooses its driver.
    if (!windowed) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto sdl = std::make_unique<SdlPlatform>();
    SdlPlatform::Options options;
    options.fps = cmd.fps;
    options.width = cmd.windowWidth;
    options.height = cmd.windowHeight;
    options.fixedStep = fixed;
    options.vsync = !fixed;
    options.audio = windowed;
    for (const std::string& path : MenuPictures::Paths()) options.startPictures.push_back(AssetPaths::Resolve(path));
    if (!sdl->Open(options)) {
        error = sdl->Error();
        return nullptr;
    }
    // A font error is only reported; the platform is still returned.
    if (!sdl->FontError().empty()) std::fprintf(stderr, "memory-parade: %s\n", sdl->FontError().c_str());
    return sdl;
}
