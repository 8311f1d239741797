// Window and renderer set-up, the event pump and the frame step.
// Mouse and the first finger become the one pointer of the pointer queue; the
// keys the game answers and the window losing focus go to the key queue.
#include "platform/backend/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <malloc.h>  // for handing the start's freed memory back
#include <optional>
#include <thread>  // for sleeping out a frame that came too early

#include "platform/backend/Backend.h"
#include "platform/backend/KeyQueue.h"
#include "platform/backend/PointerQueue.h"
#include "platform/backend/sdl/SdlAudio.h"
#include "platform/backend/sdl/SdlFonts.h"
#include "platform/backend/sdl/SdlRenderer.h"
#include "platform/backend/sdl/StartupLoader.h"
#include "platform/core/Clipboard.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"

namespace {
const char* kNoDisplay =
    "no display to open a window on. To draw without a screen, run with SDL_VIDEODRIVER=offscreen "
    "(or SDL_VIDEODRIVER=dummy) set; to play without any window, run memory-parade --headless";

bool Named(const char* value, const char* name) { return value && std::strcmp(value, name) == 0; }

// The game's key for an SDL key, if it answers that key.
std::optional<Key> GameKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_SPACE: return Key::Space;
        default: return std::nullopt;
    }
}
}  // namespace

SdlPlatform::SdlPlatform() = default;

SdlPlatform::~SdlPlatform() { Close(); }

const std::string& SdlPlatform::FontError() const {
    static const std::string none;
    return mFonts ? mFonts->Error() : none;
}

bool SdlPlatform::Open(const Options& options) {
    Close();
    mOptions = options;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive as themselves
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The fonts and the first screen's pictures are made on a thread of their
    // own while the window and its renderer open (most of a start's time).
    TTF_Init();
    IMG_Init(IMG_INIT_PNG);
    mLibrariesStarted = true;
    const bool whole = Named(SDL_getenv("MP_WHOLE_PICTURES"), "1");
    const Vec2 reference = Canvas::kReferenceResolution;
    const bool halves = !whole && std::min(options.width / reference.x, options.height / reference.y) <= 0.5f;
    mLoader = std::make_unique<StartupLoader>(options.startPictures, halves);
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool driverAsked = asked && *asked;
    if (options.offscreen && !driverAsked) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    mOpenedAt = std::chrono::steady_clock::now();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        mError = std::string(kNoDisplay) + " (SDL: " + SDL_GetError() + ")";
        return false;
    }
    mSdlStarted = true;
    // SDL falls back to its offscreen driver when no display answers; that is only
    // wanted when asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    if ((Named(driver, "offscreen") || Named(driver, "dummy")) && !driverAsked && !options.offscreen) {
        mError = kNoDisplay;
        Close();
        return false;
    }
    mWindow = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height,
                               SDL_WINDOW_RESIZABLE | (options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN));
    if (!mWindow) {
        mError = std::string("cannot open a window: ") + SDL_GetError() + ". " + kNoDisplay;
        Close();
        return false;
    }
    const Uint32 accelerated = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    mSdlRenderer = SDL_CreateRenderer(mWindow, -1, accelerated);
    if (!mSdlRenderer) mSdlRenderer = SDL_CreateRenderer(mWindow, -1, 0);  // the dummy driver's software renderer
    if (!mSdlRenderer) {
        mError = std::string("cannot create a renderer: ") + SDL_GetError();
        Close();
        return false;
    }

    mRendererAt = std::chrono::steady_clock::now();
    mFonts = mLoader->TakeFonts();
    if (!mFonts->Error().empty()) Log::Error("memory-parade: " + mFonts->Error());
    mRenderer = std::make_unique<SdlRenderer>(mSdlRenderer, mFonts.get(), Canvas::kReferenceResolution);
    // For comparing screenshots with frames drawn the plain way, and with whole pictures.
    mRenderer->plainDraw = Named(SDL_getenv("MP_DRAW_PLAIN"), "1");
    mRenderer->halfPictures = !whole;
    mRenderer->startup = mLoader.get();
    mRenderer->atlas = !Named(SDL_getenv("MP_NO_ATLAS"), "1");
    mAudio = std::make_unique<SdlAudio>();
    if (options.audio) mAudio->Open();

    Clock::Main().Reset(options.fixedStep);
    mLastCounter = SDL_GetPerformanceCounter();
    mFrameDue = 0;
    mFrames = 0;
    mFixedSteps = 0;
    mQuit = false;
    Backend::Services services;
    services.renderer = mRenderer.get();
    services.text = mFonts.get();
    services.audio = mAudio.get();
    Backend::Install(services);
    Clipboard::Install([](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
    return true;
}

void SdlPlatform::Close() {
    if (mRenderer) mRenderer->startup = nullptr;
    mLoader.reset();  // its thread, and any fonts it still holds, end before TTF_Quit
    if (mRenderer) Clipboard::Install(nullptr);
    if (mRenderer && Backend::GetRenderer() == mRenderer.get()) Backend::Reset();
    mAudio.reset();
    mRenderer.reset();  // its textures go before the SDL renderer
    mFonts.reset();     // its fonts go before TTF_Quit
    if (mSdlRenderer) SDL_DestroyRenderer(mSdlRenderer);
    if (mWindow) SDL_DestroyWindow(mWindow);
    mSdlRenderer = nullptr;
    mWindow = nullptr;
    if (mLibrariesStarted) {
        if (TTF_WasInit()) TTF_Quit();
        IMG_Quit();
        mLibrariesStarted = false;
    }
    if (mSdlStarted) {
        SDL_Quit();
        mSdlStarted = false;
    }
}

std::string SdlPlatform::DriverName() const {
    std::string name = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none";
    SDL_RendererInfo info{};
    if (mSdlRenderer && SDL_GetRendererInfo(mSdlRenderer, &info) == 0) name += std::string("/") + info.name;
    return name;
}

Vec2 SdlPlatform::FromWindow(float x, float y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(mWindow, &ww, &wh);
    const PixelSize out = mRenderer->OutputSize();
    const float sx = static_cast<float>(out.width) / std::max(1, ww);
    const float sy = static_cast<float>(out.height) / std::max(1, wh);
    return {x * sx, static_cast<float>(out.height) - y * sy};
}

void SdlPlatform::PumpEvents() {
    PointerQueue& queue = PointerQueue::Main();
    KeyQueue& keys = KeyQueue::Main();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: mQuit = true; break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    queue.Down(FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
                    queue.Move(FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    queue.Up(FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // The first finger down is the pointer until it lifts; others are ignored.
                if (e.type == SDL_FINGERDOWN && mFingerId < 0) mFingerId = static_cast<long long>(e.tfinger.fingerId);
                if (static_cast<long long>(e.tfinger.fingerId) != mFingerId) break;
                const PixelSize out = mRenderer->OutputSize();
                const Vec2 at{e.tfinger.x * out.width, (1 - e.tfinger.y) * out.height};
                if (e.type == SDL_FINGERDOWN) queue.Down(at);
                else if (e.type == SDL_FINGERMOTION) queue.Move(at);
                else {
                    queue.Up(at);
                    mFingerId = -1;
                }
                break;
            }
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                if (const auto key = GameKey(e.key.keysym.sym)) keys.Down(*key);
                break;
            case SDL_WINDOWEVENT:
                // Another window took the input, or this one went out of sight.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    queue.Cancel();
                    keys.FocusLost();
                }
                break;
            default: break;
        }
    }
}

bool SdlPlatform::Step(Scene& scene) {
    if (!mRenderer) return false;
    PumpEvents();
    const int fps = std::max(1, mOptions.fps);
    int64_t delta = 0;
    if (mOptions.fixedStep) {
        delta = Clock::FixedStepMicros(mFixedSteps, fps);
    } else {
        const Uint64 now = SDL_GetPerformanceCounter();
        delta = static_cast<int64_t>((now - mLastCounter) * 1'000'000 / SDL_GetPerformanceFrequency());
        delta = std::clamp<int64_t>(delta, 0, 250'000);  // a stall (dragged window) is not a leap in game time
        mLastCounter = now;
    }
    ++mFrames;
    mRenderer->Clear(clearColor);
    scene.Frame(delta);
    const auto built = std::chrono::steady_clock::now();
    // Paused frames take no game time: the steps after a pause are those there would have been without it.
    if (!Clock::Main().FramePaused()) ++mFixedSteps;
    if (!mScreenshotFile.empty()) {
        const bool ok = mRenderer->SavePng(mScreenshotFile);
        if (!ok) Log::Error("screenshot " + mScreenshotFile + " not written: " + SDL_GetError());
        mScreenshotFile.clear();
        if (auto done = std::move(mScreenshotDone)) done(ok);
    }
#ifdef __GLIBC__
    // The decoded pictures, the content's parse and the start's other buffers
    // are freed by now, but the allocator keeps their pages; handed back before
    // the driver's first draw takes memory of its own, they stay out of the
    // peak (about 2 MiB less).
    if (mFrames == 1) malloc_trim(0);
#endif
    mRenderer->Present();
    // Fixed steps run as fast as they can; each frame is finished before the next.
    if (mOptions.fixedStep) mRenderer->Finish();
    if (mFrames == 1 && SDL_getenv("MP_FIRST_FRAME_STAMP")) {
        // For scripts/bench: when the first frame was shown, and when the steps
        // of the start before it ended, on the monotonic clock.
        auto at = [](std::chrono::steady_clock::time_point t) {
            return std::chrono::duration<double>(t.time_since_epoch()).count();
        };
        const auto now = std::chrono::steady_clock::now();
        std::fprintf(stderr, "first frame at %.6f\n", at(now));
        std::fprintf(stderr, "first frame: %d pictures decoded before the window opened, %d after\n",
                     mRenderer->StartupPictures(), mRenderer->LatePictures());
        std::fprintf(stderr, "start steps: open %.6f fonts %.6f pictures %.6f renderer %.6f built %.6f shown %.6f\n",
                     at(mOpenedAt), at(mLoader->FontsReadyAt()), at(mLoader->PicturesReadyAt()), at(mRendererAt),
                     at(built), at(now));
    }
    if (mFrames == 1) {
        // The start is over: what the loader decoded and nothing asked for goes.
        mRenderer->startup = nullptr;
        mLoader.reset();
    }
    if (!mOptions.fixedStep) PaceFrame(fps);
    return !mQuit;
}

void SdlPlatform::PaceFrame(int fps) {
    // Whatever the driver says of vsync, a present that returns before the frame's
    // time is up is waited out here: SDL's offscreen driver reports vsync and never
    // blocks, and a real display may run faster than the game's frame rate. Each
    // frame is due one period after the one before; a frame more than a period
    // late starts the count again from now instead of hurrying to catch up.
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 period = frequency / static_cast<Uint64>(fps);
    Uint64 now = SDL_GetPerformanceCounter();
    if (mFrameDue == 0 || now > mFrameDue + period) {
        mFrameDue = now + period;
        return;
    }
    if (now < mFrameDue) {
        const auto micros = static_cast<long long>((mFrameDue - now) * 1'000'000 / frequency);
        std::this_thread::sleep_for(std::chrono::microseconds(micros));
    }
    mFrameDue += period;
}

void SdlPlatform::RequestScreenshot(std::string file, std::function<void(bool ok)> done) {
    mScreenshotFile = std::move(file);
    mScreenshotDone = std::move(done);
    if (mScreenshotFile.empty() && mScreenshotDone) std::move(mScreenshotDone)(false);
}
