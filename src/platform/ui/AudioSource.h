// A sound player on a node with one voice of the installed audio output:
// clip by resource path, loop, volume, play and stop.
#pragma once

#include <string>

#include "platform/backend/AudioOutput.h"
#include "platform/core/Component.h"

// Set `clip` to a resource path ("Audio/Bgm" is <assets>/Audio/Bgm.ogg, or .wav)
// and `loop`, then Play() (from the clip's beginning, cutting off what this
// source was playing) or Stop(). SetVolume (0..1) applies at once, also to a
// sound already playing; SetPaused holds the sound where it is until it is let
// go on (Play and Stop end a pause). A missing clip logs one line naming it (once per path)
// and the source stays silent. The voice is released when the component goes.
class AudioSource : public Component {
public:
    std::string clip;
    bool loop = false;

    void Play();
    void Stop();
    bool IsPlaying() const;
    float Volume() const { return mVolume; }
    void SetVolume(float volume);
    void SetPaused(bool paused);

    // The file a clip path names, or empty when there is none.
    static std::string FileFor(const std::string& path);

    ~AudioSource() override;

private:
    VoiceId Voice();
    float mVolume = 1;
    VoiceId mVoice = 0;
    int mGeneration = 0;
};
