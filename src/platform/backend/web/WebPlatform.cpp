// Service installation, the pointer and key pumps and the animation-frame loop.
#include "platform/backend/web/WebPlatform.h"

#include <emscripten/html5.h>

#include <cmath>

#include "platform/backend/Backend.h"
#include "platform/backend/KeyQueue.h"
#include "platform/backend/PointerQueue.h"
#include "platform/backend/web/WebBridge.h"
#include "platform/core/Clipboard.h"
#include "platform/core/Clock.h"
#include "platform/core/Scene.h"

namespace {
EM_BOOL OnAnimationFrame(double nowMs, void* user) {
    static_cast<WebPlatform*>(user)->AnimationFrame(nowMs);
    // True keeps the browser's loop asking for further frames.
    return EM_TRUE;
}
}  // namespace

WebPlatform::WebPlatform(int fps) : mLoop(fps) {
    Clock::Main().Reset(false);
    Backend::Services services;
    services.renderer = &mRenderer;
    services.text = &mText;
    services.audio = &mAudio;
    Backend::Install(services);
    Clipboard::Install([](const std::string& text) { return mpw_share(text.c_str()) != 0; });
    // Taken as the starting point, so that the first animation frame is not mistaken for a return
    // from a hidden page.
    mVisibilityEpoch = mpw_visibility_epoch();
}

WebPlatform::~WebPlatform() {
    // Services are removed only while the installed renderer is still this one; another platform
    // installed since then keeps its own.
    if (Backend::GetRenderer() == &mRenderer) {
        Backend::Reset();
        Clipboard::Install(nullptr);
    }
}

void WebPlatform::PumpPointer() {
    constexpr int kMax = 64;
    float events[kMax * 3];
    PointerQueue& queue = PointerQueue::Main();
    const float height = static_cast<float>(mRenderer.OutputSize().height);
    for (int n = mpw_take_pointer(events, kMax); n > 0; n = mpw_take_pointer(events, kMax)) {
        for (int i = 0; i < n; ++i) {
            const int action = static_cast<int>(events[i * 3]);
            // The page measures y down from the top and the queue takes it up from the bottom: on
            // an output 600 high, y 100 becomes 500.
            const Vec2 at{events[i * 3 + 1], height - events[i * 3 + 2]};
            if (action == 0) queue.Down(at);
            else if (action == 1) queue.Move(at);
            else if (action == 2) queue.Up(at);
            else queue.Cancel();
        }
        // A batch that did not fill the buffer has emptied the page's list, which saves one more
        // call.
        if (n < kMax) break;
    }
}

void WebPlatform::PumpKeys() {
    constexpr int kMax = 16;
    int events[kMax * 2];
    KeyQueue& queue = KeyQueue::Main();
    for (int n = mpw_take_keys(events, kMax); n > 0; n = mpw_take_keys(events, kMax)) {
        for (int i = 0; i < n; ++i) {
            if (events[i * 2] == 1) queue.FocusLost();
            else if (events[i * 2 + 1] >= 0 && events[i * 2 + 1] <= static_cast<int>(Key::Space))
                queue.Down(static_cast<Key>(events[i * 2 + 1]));
        }
        if (n < kMax) break;
    }
}

bool WebPlatform::Step(Scene& scene) {
    // Refresh comes before the pointer pump, which flips positions by the renderer's output
    // height.
    mRenderer.Refresh();
    PumpPointer();
    PumpKeys();
    scene.Frame(mLoop.TakeStep());
    return true;
}

void WebPlatform::RequestScreenshot(std::string, std::function<void(bool ok)> done) {
    if (done) done(false);
}

// Returns before anything is stepped. The scene is kept by pointer, and both tasks and the loop
// hold this platform's address.
void WebPlatform::Start(Scene& scene, std::function<void()> afterFrame) {
    mScene = &scene;
    mAfterFrame = std::move(afterFrame);
    // The first frame is stepped and drawn at once, without waiting for an
    // animation frame, but each in a task of its own: the page answers a touch
    // between them, and no one task holds it long.
    mpw_later(
        [](void* self) {
            auto* platform = static_cast<WebPlatform*>(self);
            platform->Step(*platform->mScene);
            if (platform->mAfterFrame) platform->mAfterFrame();
            mpw_later(
                [](void* again) {
                    auto* p = static_cast<WebPlatform*>(again);
                    p->Show();
                    // Time is counted from this first draw, so the first animation frame steps
                    // only for what has passed since then.
                    p->mLastMs = mpw_now_ms();
                    emscripten_request_animation_frame_loop(&OnAnimationFrame, p);
                },
                platform);
        },
        this);
}

void WebPlatform::AnimationFrame(double nowMs) {
    if (!mScene) return;
    if (mpw_page_hidden()) {
        // Browsers that still send frames to a hidden page: the clock stays put.
        mLoop.Resume();
        return;
    }
    const int epoch = mpw_visibility_epoch();
    if (epoch != mVisibilityEpoch) {
        mVisibilityEpoch = epoch;
        mLoop.Resume();
        // A press begun before the page was hidden may never get its release, so it is called off.
        PointerQueue::Main().Cancel();
    }
    const double elapsed = mLastMs < 0 ? 0 : nowMs - mLastMs;
    mLastMs = nowMs;
    // Milliseconds become whole microseconds: 16.667 ms is passed on as 16667. When no step is due
    // the scene stays as it is, yet the frame is still drawn below.
    for (int n = mLoop.Advance(static_cast<int64_t>(std::llround(elapsed * 1000.0))); n > 0; --n) {
        Step(*mScene);
        if (mAfterFrame) mAfterFrame();
    }
    Show();
}

void WebPlatform::Show() {
    mRenderer.Present(clearColor);
    // Reported after Present, and once only, so the page hears of it when there is a picture to
    // show.
    if (!mFirstFrameSent) {
        mFirstFrameSent = true;
        mpw_first_frame();
    }
}
