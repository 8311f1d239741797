// The shared run loop of the headless and windowed modes.
#include "app/GameRun.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/GameSession.h"
#include "platform/backend/headless/HeadlessPlatform.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/PrintableText.h"

namespace {
// SIGINT or SIGTERM ends a headless run between two frames, as its end
// conditions do, so its temporary save folder is removed and the summary printed.
volatile std::sig_atomic_t gStopSignal = 0;
void OnStopSignal(int signal) { gStopSignal = signal; }

PixelPlatformOpener gPixelOpener = nullptr;
HttpServiceOpener gHttpOpener = nullptr;

// A headless run that must take screenshots draws through the desktop backend
// (SDL's offscreen driver) with fixed steps; without one it runs on the
// headless platform.
std::unique_ptr<Platform> OpenPlatform(const CommandLine& cmd, bool windowed, std::string& error) {
    const bool needsPixels = windowed || !cmd.screenshotFile.empty();
    const bool fixed = !windowed || !cmd.scriptFile.empty() || !cmd.screenshotFile.empty();
    Clock::Main().Reset(fixed);
    if (!needsPixels) return std::make_unique<HeadlessPlatform>(PixelSize{1080, 1920}, cmd.fps, false);
    if (!gPixelOpener) {
        error = "this program draws nothing; windows and screenshots are drawn by memory-parade-desktop";
        return nullptr;
    }
    return gPixelOpener(cmd, windowed, fixed, error);
}
}  // namespace

void SetPixelPlatformOpener(PixelPlatformOpener opener) { gPixelOpener = opener; }

void SetHttpServiceOpener(HttpServiceOpener opener) { gHttpOpener = opener; }

int RunGame(const CommandLine& cmd, bool windowed) {
    std::string error;
    std::unique_ptr<Platform> platform = OpenPlatform(cmd, windowed, error);
    if (!platform) {
        std::fprintf(stderr, "memory-parade: %s\n", PrintableText::Escape(error).c_str());
        return 1;
    }
    if (!windowed) {
        std::signal(SIGINT, OnStopSignal);
        std::signal(SIGTERM, OnStopSignal);
    }
    GameSession session(cmd, gHttpOpener);
    if (!session.Open(error)) {
        std::fprintf(stderr, "memory-parade: %s\n", PrintableText::Escape(error).c_str());
        return 2;
    }
    session.SetScreenshotHandler([&](const std::string& file) {
        platform->RequestScreenshot(file, [file](bool ok) {
            if (ok) Log::Info("screenshot " + PrintableText::Excerpt(file));
            else Log::Error("screenshot " + PrintableText::Excerpt(file) + " could not be written");
        });
    });
    platform->Run(session.GetScene(), [&] { return !session.Done() && gStopSignal == 0; });
    if (gStopSignal != 0) {
        std::fprintf(stderr, "memory-parade: stopped by signal %d\n", static_cast<int>(gStopSignal));
        std::fprintf(stderr, "memory-parade: %s\n", session.Summary().c_str());
        return 128 + gStopSignal;
    }
    if (!cmd.screenshotFile.empty()) {
        bool written = false;
        platform->RequestScreenshot(cmd.screenshotFile, [&](bool ok) { written = ok; });
        platform->Step(session.GetScene());
        if (!written) {
            std::fprintf(stderr, "memory-parade: could not write the screenshot %s\n",
                         PrintableText::Quote(cmd.screenshotFile).c_str());
            return 1;
        }
    }
    std::fprintf(stderr, "memory-parade: %s\n", session.Summary().c_str());
    return session.ExitCode();
}
