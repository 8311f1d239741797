// The web platform: the page's canvas, pointer, sound, sharing (as the
// clipboard) and the browser's animation frames. The constructor installs its
// services as the Backend's; the destructor removes them. Start hands the frame loop to the browser: each animation frame
// runs as many fixed 1/fps steps as the real time since the last one calls for
// (see FixedStepLoop), then draws the last. While the page is hidden the browser
// sends no frames; when it shows again the clock goes on where it stopped.
// Escape, Enter and Space arrive in the key queue.
// Implements every Platform call; screenshots are taken by the page itself, so
// RequestScreenshot reports failure.
#pragma once

#include <functional>
#include <memory>

#include "platform/backend/FixedStepLoop.h"
#include "platform/backend/Platform.h"
#include "platform/backend/web/WebAudio.h"
#include "platform/backend/web/WebRenderer.h"
#include "platform/backend/web/WebText.h"
#include "platform/core/Color.h"

class WebPlatform : public Platform {
public:
    explicit WebPlatform(int fps = 60);
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    // One fixed step: the pending pointer events, then one scene frame.
    bool Step(Scene& scene) override;
    void RequestScreenshot(std::string file, std::function<void(bool ok)> done = {}) override;

    // Runs `scene` on the browser's animation frames, from a first frame stepped
    // and drawn in the page's next tasks; `afterFrame` is called after every
    // step. The platform and the scene must outlive the loop.
    void Start(Scene& scene, std::function<void()> afterFrame = {});
    // One animation frame at `nowMs` (the browser's clock, milliseconds).
    void AnimationFrame(double nowMs);

    Color clearColor{40, 44, 52, 255};

private:
    void PumpPointer();
    void PumpKeys();
    void Show();

    WebRenderer mRenderer;
    WebText mText;
    WebAudio mAudio;
    FixedStepLoop mLoop;
    Scene* mScene = nullptr;
    std::function<void()> mAfterFrame;
    double mLastMs = -1;
    int mVisibilityEpoch = 0;
    bool mFirstFrameSent = false;
};
