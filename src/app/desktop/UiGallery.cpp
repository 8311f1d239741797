// memory-parade --ui-gallery [--screenshot FILE]: the widget gallery in a desktop
// window. With a screenshot file it draws a few frames on a fixed step, holds
// the pointer down on one button (so the pressed state shows), writes the frame
// and exits; without one it stays open until the window is closed.
#include <cstdio>

#include "app/Modes.h"
#include "platform/backend/PointerQueue.h"
#include "platform/backend/sdl/SdlPlatform.h"
#include "platform/core/PrintableText.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerScript.h"
#include "app/WidgetGallery.h"

int RunUiGallery(const CommandLine& cmd) {
    const bool shoot = !cmd.screenshotFile.empty();
    SdlPlatform platform;
    SdlPlatform::Options options;
    options.title = "Memory Parade: widget gallery";
    options.fixedStep = shoot;
    options.vsync = !shoot;
    if (!platform.Open(options)) {
        std::fprintf(stderr, "memory-parade: %s\n", platform.Error().c_str());
        return 1;
    }
    Scene scene;
    Node* canvas = scene.Root().AddChild("Canvas");
    canvas->AddComponent<Canvas>();
    const WidgetGallery gallery = WidgetGallery::Build(*canvas);
    if (!shoot) {
        platform.Run(scene, {});
        return 0;
    }
    for (int i = 0; i < 5; ++i) platform.Step(scene);  // the walk clips move on a few frames
    PointerQueue::Main().Down(PointerScript::ScreenCenter(*gallery.pressedButton));
    bool written = false;
    platform.RequestScreenshot(cmd.screenshotFile, [&](bool ok) { written = ok; });
    platform.Step(scene);
    if (!written) {
        std::fprintf(stderr, "memory-parade: the screenshot %s was not written\n", PrintableText::Quote(cmd.screenshotFile).c_str());
        return 1;
    }
    std::fprintf(stderr, "memory-parade: gallery written to %s (%s)\n", PrintableText::Quote(cmd.screenshotFile).c_str(),
                 platform.DriverName().c_str());
    return 0;
}
