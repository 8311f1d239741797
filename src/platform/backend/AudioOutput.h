// Sound output: clips loaded from files, and voices that each play one clip at
// a time with their own volume (a new clip on a voice cuts the old one off).
// With no sound device a backend keeps every call working and stays silent.
#pragma once

#include <string>
#include <string_view>

using ClipId = int;   // 0: missing
using VoiceId = int;  // 0: none

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // `name` is the clip's resource path ("Audio/Bgm"), `file` the file found for it.
    virtual ClipId LoadClip(std::string_view name, const std::string& file) = 0;
    virtual VoiceId OpenVoice() = 0;
    virtual void CloseVoice(VoiceId voice) = 0;
    // Starts `clip` from its beginning on `voice`.
    virtual void Play(VoiceId voice, ClipId clip, bool loop, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // 0..1; applies at once, also to a sound already playing.
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Holds the voice's sound where it is, or lets it go on from there; a paused
    // sound still counts as playing, and Play and Stop end the pause.
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual bool IsPlaying(VoiceId voice) = 0;
};
