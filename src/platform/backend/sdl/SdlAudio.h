// Desktop sound through SDL2_mixer: every clip is loaded whole (WAV or OGG) and
// every voice is one mixer channel with its own volume. When no audio device
// opens, Open logs one line and every call goes on working in silence.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/backend/AudioOutput.h"

struct Mix_Chunk;

class SdlAudio : public AudioOutput {
public:
    SdlAudio() = default;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    // True when a device opened; false means silence, not failure.
    bool Open();
    bool IsOpen() const { return mOpen; }

    ClipId LoadClip(std::string_view name, const std::string& file) override;
    VoiceId OpenVoice() override;
    void CloseVoice(VoiceId voice) override;
    void Play(VoiceId voice, ClipId clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) override;

private:
    int Channel(VoiceId voice) const;
    bool mOpen = false;
    std::vector<Mix_Chunk*> mClips;  // by clip id - 1; null when silent
    std::vector<bool> mVoiceUsed;    // by voice id - 1 = mixer channel
};
