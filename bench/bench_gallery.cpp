// One rendered frame of the widget gallery: on the headless backend (layout,
// input, contacts and the draw list, no pixels) and on SDL's renderer without a
// screen (the offscreen driver when SDL_VIDEODRIVER does not name another).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/backend/headless/HeadlessPlatform.h"
#include "platform/backend/sdl/SdlPlatform.h"
#include "platform/core/Harness.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "app/WidgetGallery.h"

namespace {
void BuildGallery(Node& root) {
    Node* canvas = root.AddChild("Canvas");
    canvas->AddComponent<Canvas>();
    WidgetGallery::Build(*canvas);
}

void GalleryFrameHeadless(benchmark::State& state) {
    Harness harness;
    HeadlessPlatform platform({540, 960});
    BuildGallery(harness.Root());
    harness.StepFrame();  // first frame: layouts, textures looked up
    for (auto _ : state) harness.StepFrame();
    state.counters["triangles"] = static_cast<double>(platform.GetRenderer().LastTriangleCount());
}
BENCHMARK(GalleryFrameHeadless)->Unit(benchmark::kMicrosecond);

void GalleryFrameSdl(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SdlPlatform platform;
    SdlPlatform::Options options;
    options.vsync = false;
    options.fixedStep = true;  // no frame-rate wait: the step is as fast as it draws
    if (!platform.Open(options)) {
        state.SkipWithError(platform.Error().c_str());
        return;
    }
    Scene scene;
    BuildGallery(scene.Root());
    platform.Step(scene);  // first frame: textures and text loaded
    for (auto _ : state) platform.Step(scene);
    state.SetLabel(platform.DriverName());
}
BENCHMARK(GalleryFrameSdl)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
