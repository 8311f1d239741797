// The loader's thread: fonts first (the window's thread waits for them at the
// end of its own set-up), then the pictures one by one, each handed over as
// soon as it is decoded.
#include "platform/backend/sdl/StartupLoader.h"

#include <SDL.h>

#include <system_error>

#include "platform/backend/sdl/SdlFonts.h"

StartupLoader::StartupLoader(std::vector<std::string> pictures, bool halfSize)
    : mFiles(std::move(pictures)), mHalfSize(halfSize), mPending(mFiles.begin(), mFiles.end()) {
    try {
        mThread = std::thread([this] {
            Work();
            // SDL keeps an error text per thread (a failed decode sets one); a
            // thread SDL did not start must free it itself.
            SDL_TLSCleanup();
        });
    } catch (const std::system_error&) {
        Work();  // no thread to be had: the same work, in turn
    }
}

StartupLoader::~StartupLoader() {
    if (mThread.joinable()) mThread.join();
    for (auto& [file, picture] : mDecoded)
        if (picture.surface) SDL_FreeSurface(picture.surface);
}

void StartupLoader::Work() {
    auto fonts = std::make_unique<SdlFonts>();
    if (fonts->Open()) fonts->Warm();
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mFonts = std::move(fonts);
        mFontsReady = true;
        mFontsAt = std::chrono::steady_clock::now();
    }
    mChanged.notify_all();
    for (const std::string& file : mFiles) {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            if (!mPending.count(file)) continue;  // a file listed twice
        }
        const DecodedPicture picture = PictureFile::Decode(file, mHalfSize);
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mPending.erase(file);
            mDecoded.emplace(file, picture);
        }
        mChanged.notify_all();
    }
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mPicturesAt = std::chrono::steady_clock::now();
    }
}

std::unique_ptr<SdlFonts> StartupLoader::TakeFonts() {
    std::unique_lock<std::mutex> lock(mMutex);
    mChanged.wait(lock, [this] { return mFontsReady; });
    return std::move(mFonts);
}

std::chrono::steady_clock::time_point StartupLoader::FontsReadyAt() {
    std::lock_guard<std::mutex> lock(mMutex);
    return mFontsAt;
}

std::chrono::steady_clock::time_point StartupLoader::PicturesReadyAt() {
    std::lock_guard<std::mutex> lock(mMutex);
    return mPicturesAt;
}

bool StartupLoader::TakePicture(const std::string& file, DecodedPicture& picture) {
    std::unique_lock<std::mutex> lock(mMutex);
    if (!mPending.count(file) && !mDecoded.count(file)) return false;
    mChanged.wait(lock, [&] { return !mPending.count(file); });
    const auto it = mDecoded.find(file);
    picture = it->second;
    mDecoded.erase(it);
    return true;
}
