// Desktop sound through SDL2_mixer: WAV effects are decoded once, when first
// asked for; OGG clips are music, streamed from the file as they play (the
// mixer streams one at a time: a second one playing takes over from the first).
// Every voice is one mixer channel with its own volume. When no audio device
// opens, Open logs one line and every call goes on working in silence.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/backend/AudioOutput.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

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
    void SetPaused(VoiceId voice, bool paused) override;
    bool IsPlaying(VoiceId voice) override;

private:
    struct Clip {
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;
    };
    int Channel(VoiceId voice) const;
    bool mOpen = false;
    std::vector<Clip> mClips;        // by clip id - 1; both null when silent
    VoiceId mMusicVoice = 0;         // the voice the music stream plays on
    std::vector<bool> mVoiceUsed;    // by voice id - 1 = mixer channel
};
