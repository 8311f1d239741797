// GL sync objects reached through SDL's GL loader, so that no GL header or
// library is linked for them.
#include "platform/backend/sdl/FrameFences.h"

#include <SDL.h>

#include <utility>

namespace {
constexpr unsigned kSyncGpuCommandsComplete = 0x9117;
constexpr unsigned kSyncFlushCommandsBit = 0x1;
constexpr unsigned kWaitFailed = 0x911D;
// A frame that is not done in a second is given up on, not waited for forever.
constexpr unsigned long long kWaitNanos = 1'000'000'000ULL;
}  // namespace

FrameFences::FrameFences(int maxInFlight, std::function<void()> finish)
    : mMaxInFlight(maxInFlight < 1 ? 1 : maxInFlight), mFinish(std::move(finish)) {}

FrameFences::~FrameFences() {
    if (mDeleteSync && SDL_GL_GetCurrentContext())
        for (Sync s : mFences) mDeleteSync(s);
}

void FrameFences::Load() {
    mLoaded = true;
    mGl = SDL_GL_GetCurrentContext() != nullptr;
    if (!mGl) return;
    if (!SDL_GL_ExtensionSupported("GL_ARB_sync")) {
        // GLES 3 has sync objects in its core; a GLES 2 context may not.
        int major = 0;
        SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
        if (major < 3) return;
    }
    mFenceSync = reinterpret_cast<decltype(mFenceSync)>(SDL_GL_GetProcAddress("glFenceSync"));
    mClientWaitSync = reinterpret_cast<decltype(mClientWaitSync)>(SDL_GL_GetProcAddress("glClientWaitSync"));
    mDeleteSync = reinterpret_cast<decltype(mDeleteSync)>(SDL_GL_GetProcAddress("glDeleteSync"));
    if (!mFenceSync || !mClientWaitSync || !mDeleteSync) mFenceSync = nullptr;
}

void FrameFences::FramePresented() {
    if (!mLoaded) Load();
    Sync fence = mFenceSync ? mFenceSync(kSyncGpuCommandsComplete, 0) : nullptr;
    if (!fence) {
        if (mGl && mFinish) mFinish();
        return;
    }
    mFences.push_back(fence);
    while (static_cast<int>(mFences.size()) > mMaxInFlight) {
        Sync oldest = mFences.front();
        mFences.pop_front();
        const unsigned result = mClientWaitSync(oldest, kSyncFlushCommandsBit, kWaitNanos);
        mDeleteSync(oldest);
        if (result == kWaitFailed && mFinish) mFinish();
    }
}
