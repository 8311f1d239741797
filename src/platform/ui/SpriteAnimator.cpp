// Clip lookup and frame stepping in whole microseconds of game time.
// The frames are shown through the Image on the same node.
#include "platform/ui/SpriteAnimator.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/FrameCaches.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"

// Turns elapsed game time into a frame index and writes that frame's sprite path to the node's
// Image. Play picks a clip and resets the time, Update moves it on, and both finish in Show. The
// current clip is remembered by its index in mClips, which holds because AddClip replaces a clip
// where it lies and otherwise appends.
SpriteAnimator::Clip SpriteAnimator::Numbered(std::string name, const std::string& basePath, int frameCount,
                                              float framesPerSecond, bool loop) {
    Clip clip{std::move(name), {}, framesPerSecond, loop};
    for (int i = 0; i < frameCount; ++i) clip.frames.push_back(basePath + "_" + clip.name + "_" + std::to_string(i));
    return clip;
}

void SpriteAnimator::AddClip(Clip clip) {
    for (Clip& c : mClips)
        if (c.name == clip.name) {
            c = std::move(clip);
            return;
        }
    mClips.push_back(std::move(clip));
}

const SpriteAnimator::Clip* SpriteAnimator::Find(const std::string& name) const {
    for (const Clip& c : mClips)
        if (c.name == name) return &c;
    return nullptr;
}


void SpriteAnimator::Play(const std::string& name) {
    const Clip* clip = Find(name);
    // A clip without frames is treated like a missing one, and whatever was playing goes on.
    if (!clip || clip->frames.empty()) {
        Log::Warning("SpriteAnimator: no clip named " + name);
        return;
    }
    mCurrent = name;
    // An index survives the reallocation that adding a clip can cause, where a kept pointer would
    // dangle.
    mCurrentAt = static_cast<size_t>(clip - mClips.data());
    mPlaying = true;
    mElapsedMicros = 0;
    mFrame = 0;
    Show();
}

void SpriteAnimator::Stop() { mPlaying = false; }

void SpriteAnimator::Update() {
    if (!mPlaying) return;
    const Clip* clip = &mClips[mCurrentAt];
    if (!clip || clip->frames.empty() || clip->framesPerSecond <= 0) return;
    mElapsedMicros += Clock::Main().DeltaMicros();
    const auto n = static_cast<int64_t>(clip->frames.size());
    const double seconds = static_cast<double>(mElapsedMicros) / Clock::kMicrosPerSecond;
    // Counted from the total time, so rounding does not add up and a slow update skips frames: 0.3
    // seconds at 8 frames per second is 2.4, step 2.
    const auto step = static_cast<int64_t>(seconds * clip->framesPerSecond);
    if (clip->loop) {
        mFrame = static_cast<int>(step % n);
    } else {
        mFrame = static_cast<int>(std::min(step, n - 1));
        // With 4 frames, step 3 shows the last frame and playing ends at step 4, so that frame
        // gets its full time.
        if (step >= n) mPlaying = false;
    }
    Show();
}

Image* SpriteAnimator::Shown() {
    Node* node = GetNode();
    if (!node) return nullptr;
    const Scene* scene = node->GetScene();
    // Without a scene there is no tree version to check a kept pointer against, so the Image is
    // looked up each time.
    if (!FrameCaches::Enabled() || !scene) return node->GetComponent<Image>();
    if (scene != mImageScene || scene->TreeVersion() != mImageVersion) {
        mImage = node->GetComponent<Image>();
        mImageScene = scene;
        mImageVersion = scene->TreeVersion();
    }
    return mImage;
}

void SpriteAnimator::Show() {
    const Clip* clip = &mClips[mCurrentAt];
    Image* image = Shown();
    if (clip && image && mFrame < static_cast<int>(clip->frames.size())) image->sprite = clip->frames[mFrame];
}
