// Plays named sprite clips on the Image of its node: each clip is a list of
// sprite paths shown one after another at framesPerSecond, in game time,
// looping or stopping on the last frame. Numbered("Spin", "Textures/UI/Star",
// 4, 8) makes the clip of frames "Textures/UI/Star_Spin_0" to "..._3".
// Playing a clip it does not have logs one line and changes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"

class Image;

class SpriteAnimator : public Component {
public:
    struct Clip {
        std::string name;
        std::vector<std::string> frames;
        float framesPerSecond = 8;
        bool loop = true;
    };
    static Clip Numbered(std::string name, const std::string& basePath, int frameCount, float framesPerSecond,
                         bool loop = true);

    void AddClip(Clip clip);
    // Starts the clip from its first frame, shown at once.
    void Play(const std::string& name);
    void Stop();
    bool IsPlaying() const { return mPlaying; }
    // The clip playing or last played; empty before any.
    const std::string& CurrentClip() const { return mCurrent; }

    void Update() override;

private:
    const Clip* Find(const std::string& name) const;
    void Show();
    // The node's Image, found again whenever the scene's tree has changed since
    // (components come and go only with such a change).
    Image* Shown();

    std::vector<Clip> mClips;
    std::string mCurrent;
    // Where the clip named mCurrent lies in mClips, once one was played: clips
    // are only added or replaced in place, so it stays there.
    size_t mCurrentAt = 0;
    Image* mImage = nullptr;
    const Scene* mImageScene = nullptr;
    uint64_t mImageVersion = 0;
    bool mPlaying = false;
    int64_t mElapsedMicros = 0;
    int mFrame = 0;
};
