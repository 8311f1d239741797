// The headless platform, template of every backend: no window, no pixels, no
// sound, fixed text metrics, a fixed frame step. Creating one installs its
// services as the Backend's; destroying it removes them.
#pragma once

#include <cstdint>

#include "platform/ui/FixedTextMetrics.h"
#include "platform/backend/Platform.h"
#include "platform/backend/headless/HeadlessAudio.h"
#include "platform/backend/headless/HeadlessRenderer.h"

// Tests pair it with Harness (which owns the scene and steps it); an app loop can
// call Step(scene) instead, one exact 1/fps step per call.
// Implements: Renderer (counts only), TextMeasure (FixedTextMetrics), AudioOutput
// (history of plays), Platform::Step. Not implemented: screenshots (reported as
// failed), real time, a display, keys and focus of its own (scripts and tests
// push them into the key queue).
class HeadlessPlatform : public Platform {
public:
    // With `draws` false no renderer is installed, so frames build no drawing at
    // all: the fastest way to run the game where nobody looks (the app's
    // --headless). Layout, hit tests and input work the same either way.
    explicit HeadlessPlatform(PixelSize screen = {1080, 1920}, int fps = 60, bool draws = true);
    ~HeadlessPlatform() override;
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    bool Step(Scene& scene) override;
    void RequestScreenshot(std::string file, std::function<void(bool ok)> done = {}) override;

    // A different screen, as when a window is resized or a phone turned.
    void SetScreenSize(PixelSize size);

    HeadlessRenderer& GetRenderer() { return mRenderer; }
    HeadlessAudio& Audio() { return mAudio; }

private:
    HeadlessRenderer mRenderer;
    HeadlessAudio mAudio;
    FixedTextMetrics mText;
    int mFps;
    int64_t mFrames = 0;
};
