// The desktop platform: a resizable portrait window with SDL2's renderer, PNG
// sprites, Chinese text, sound, and mouse and touch as one pointer. Open
// installs its services as the Backend's; the destructor removes them.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/backend/Platform.h"
#include "platform/core/Math.h"

struct SDL_Window;
struct SDL_Renderer;
class SdlAudio;
class SdlFonts;
class SdlRenderer;
class StartupLoader;

// A 540x960 window by default; sprites through SDL2_image, text through SdlFonts
// (SDL2_ttf), sound through SDL2_mixer (no device means silence). Mouse and the
// first finger are one pointer, in screen pixels (y up), in the pointer queue;
// Escape (and a phone's back button), Enter and Space, and the window losing
// focus or being minimised, go to the key queue.
// The fonts and the first screen's pictures are made on a thread started
// before the window (StartupLoader); textures are made on the window's thread.
// Step pumps events, clears, runs the scene frame (the canvas draws in its
// render stage), writes a requested screenshot, then presents. Time is real
// (the clock set to wall time) unless fixedStep asks for exact 1/fps steps on
// the simulated clock; on real time no frame ends before its 1/fps is up,
// whether or not the driver's vsync really waits, and the GL driver holds at
// most two frames. Without a display Open fails with a message saying how
// to run offscreen (SDL_VIDEODRIVER=offscreen or dummy) or with --headless;
// those drivers are used only when SDL_VIDEODRIVER names them.
// Implements every Platform call. Not implemented: keyboard input, several
// pointers, high-DPI output.
class SdlPlatform : public Platform {
public:
    struct Options {
        std::string title = "Memory Parade";
        int width = 540, height = 960;
        bool vsync = true;
        int fps = 60;            // the frame cap, and the fixed step
        bool fixedStep = false;  // simulated clock, exact 1/fps steps, no waiting
        bool audio = true;
        // Draw without a screen on purpose (screenshots of headless runs): SDL's
        // dummy driver and software renderer unless SDL_VIDEODRIVER names another;
        // the window is hidden.
        bool offscreen = false;
        // The picture files the first screen draws: decoded on a thread of their
        // own while the window opens (see StartupLoader).
        std::vector<std::string> startPictures;
    };

    SdlPlatform();
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // False with Error() set when there is no display or no renderer. A missing
    // font is not fatal: FontError() says what to install, and no text is drawn.
    bool Open(const Options& options);
    const std::string& Error() const { return mError; }
    const std::string& FontError() const;

    bool Step(Scene& scene) override;
    void RequestScreenshot(std::string file, std::function<void(bool ok)> done = {}) override;

    Color clearColor{40, 44, 52, 255};
    // The video driver and renderer SDL chose ("x11", "opengl", ...).
    std::string DriverName() const;

private:
    void PumpEvents();
    // Holds a frame back until its time; real-time runs only.
    void PaceFrame(int fps);
    Vec2 FromWindow(float x, float y) const;
    void Close();

    Options mOptions;
    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mSdlRenderer = nullptr;
    std::unique_ptr<SdlFonts> mFonts;
    std::unique_ptr<SdlRenderer> mRenderer;
    std::unique_ptr<SdlAudio> mAudio;
    std::unique_ptr<StartupLoader> mLoader;  // until the first frame is shown
    bool mLibrariesStarted = false;          // SDL_ttf and SDL_image
    bool mSdlStarted = false;
    bool mQuit = false;
    long long mFingerId = -1;
    std::chrono::steady_clock::time_point mOpenedAt, mRendererAt;  // for the first frame's stamps
    unsigned long long mLastCounter = 0;
    unsigned long long mFrameDue = 0;  // performance counter; 0 before the first frame
    long long mFrames = 0;
    long long mFixedSteps = 0;  // fixed-step frames that took game time
    std::string mError;
    std::string mScreenshotFile;
    std::function<void(bool)> mScreenshotDone;
};
