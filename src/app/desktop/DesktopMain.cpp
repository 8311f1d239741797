// memory-parade-desktop: the whole program with the desktop backend (SDL2): the
// window, the widget gallery and headless runs that write screenshots, which
// memory-parade hands over to it; every other mode runs here as well, ranking
// included (the HTTP client is linked here too).
#include "app/AppMain.h"
#include "app/GameRun.h"
#include "app/Modes.h"
#include "app/desktop/SdlGameWindow.h"
#if MP_HAVE_HTTP
#include "platform/backend/http/HttpServices.h"
#endif

namespace {
int RunDrawing(const CommandLine& cmd, char** argv) {
    (void)argv;
    switch (cmd.mode) {
        case CommandLine::Mode::Window: return RunWindow(cmd);
        case CommandLine::Mode::UiGallery: return RunUiGallery(cmd);
        default: return RunHeadless(cmd);  // with a screenshot to write
    }
}
}  // namespace

int main(int argc, char** argv) {
    SetPixelPlatformOpener(SdlGameWindow::Open);
#if MP_HAVE_HTTP
    SetHttpServiceOpener(HttpServices::Open);
#endif
    return AppMain(argc, argv, {RunDrawing});
}
