// Installing the headless services and the fixed step.
// Steps use whole microseconds, like the harness, so long runs do not drift.
#include "platform/backend/headless/HeadlessPlatform.h"

#include <algorithm>

#include "platform/backend/Backend.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

HeadlessPlatform::HeadlessPlatform(PixelSize screen, int fps, bool draws) : mRenderer(screen), mFps(std::max(1, fps)) {
    Backend::Install({draws ? &mRenderer : nullptr, &mText, &mAudio, screen});
}

HeadlessPlatform::~HeadlessPlatform() {
    if (&Backend::Audio() == &mAudio) Backend::Reset();
}

void HeadlessPlatform::SetScreenSize(PixelSize size) { mRenderer.SetOutputSize(size); }

bool HeadlessPlatform::Step(Scene& scene) {
    scene.Frame(Clock::FixedStepMicros(mFrames, mFps));
    // Paused frames take no game time: the steps after a pause are those there would have been without it.
    if (!Clock::Main().FramePaused()) ++mFrames;
    return true;
}

void HeadlessPlatform::RequestScreenshot(std::string file, std::function<void(bool ok)> done) {
    Log::Warning("screenshot " + file + ": headless runs draw nothing");
    if (done) done(false);
}
