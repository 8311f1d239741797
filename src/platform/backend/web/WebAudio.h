// Sound through the page's WebAudio: short clips are decoded at start and play
// from memory; music (.ogg files) streams from its file. Browsers start sound
// only after the first touch; until then plays are remembered silently (the
// page unlocks the audio context in that touch and the music starts then).
#pragma once

#include "platform/backend/AudioOutput.h"

class WebAudio : public AudioOutput {
public:
    ClipId LoadClip(std::string_view name, const std::string& file) override;
    VoiceId OpenVoice() override { return mNextVoice++; }
    void CloseVoice(VoiceId voice) override { Stop(voice); }
    void Play(VoiceId voice, ClipId clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;
    bool IsPlaying(VoiceId voice) override;

private:
    ClipId mNextClip = 1;
    VoiceId mNextVoice = 1;
};
