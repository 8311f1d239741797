// The part of the desktop's start that needs no window, on a thread of its own
// started before the window is created: the fonts opened and shaped once (the
// first text measured or drawn then pays nothing for it), then the first
// screen's pictures decoded. The window's thread takes what it made; textures
// are made there, by the renderer, in the order it asks for them.
// SDL_ttf and FreeType must not be used from two threads at once: the fonts are
// the loader's alone until TakeFonts returns them. TTF_Init and IMG_Init must
// have been called before the loader starts.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/sdl/PictureFile.h"

class SdlFonts;

class StartupLoader {
public:
    // Starts the thread (or, when no thread can be started, does the work here).
    // `pictures`: files, decoded in this order; `halfSize` as for PictureFile.
    StartupLoader(std::vector<std::string> pictures, bool halfSize);
    // Waits for the thread; frees every picture nobody took.
    ~StartupLoader();
    StartupLoader(const StartupLoader&) = delete;
    StartupLoader& operator=(const StartupLoader&) = delete;

    // The fonts, once opened (whether or not a font opened: see SdlFonts::Error).
    std::unique_ptr<SdlFonts> TakeFonts();
    // The file's picture, once decoded, if it was on the list and not taken
    // before; a picture the loader could not decode comes with a null surface.
    // False when the file was not on the list.
    bool TakePicture(const std::string& file, DecodedPicture& picture);
    bool HalfSize() const { return mHalfSize; }
    // When the fonts and when the last picture were ready (for scripts/bench),
    // on the steady clock; zero while not yet.
    std::chrono::steady_clock::time_point FontsReadyAt();
    std::chrono::steady_clock::time_point PicturesReadyAt();

private:
    void Work();

    const std::vector<std::string> mFiles;
    const bool mHalfSize;
    std::mutex mMutex;
    std::condition_variable mChanged;
    // Guarded by mMutex:
    std::unique_ptr<SdlFonts> mFonts;  // until taken
    bool mFontsReady = false;
    std::chrono::steady_clock::time_point mFontsAt, mPicturesAt;
    std::set<std::string> mPending;                  // on the list, not decoded yet
    std::map<std::string, DecodedPicture> mDecoded;  // decoded, not taken yet
    std::thread mThread;
};
