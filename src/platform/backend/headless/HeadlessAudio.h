// The headless audio output: silent. It keeps every voice's state (its clip,
// loop, volume, playing and paused) and the list of the latest sounds played
// (clip path, loop, volume, game time) for tests and logs; older plays fall off,
// so a long run does not grow.
// It does not know clip lengths: a sound counts as playing until it is stopped
// or replaced.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/AudioOutput.h"

class HeadlessAudio : public AudioOutput {
public:
    struct Played {
        std::string clip;  // resource path, "Audio/Right"
        VoiceId voice;
        bool loop;
        float volume;
        int64_t micros;  // game time of the play
    };
    struct VoiceState {
        std::string clip;
        bool loop = false;
        bool playing = false;
        float volume = 1;
        bool paused = false;
    };

    ClipId LoadClip(std::string_view name, const std::string& file) override;
    VoiceId OpenVoice() override;
    void CloseVoice(VoiceId voice) override;
    void Play(VoiceId voice, ClipId clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;
    bool IsPlaying(VoiceId voice) override;

    // Plays kept in the history; the oldest go first.
    static constexpr size_t kHistoryLimit = 256;
    const std::deque<Played>& History() const { return mHistory; }
    void ClearHistory() { mHistory.clear(); }
    // The plays of `clip` the history holds, and the voice of the latest (0: none).
    size_t PlaysOf(std::string_view clip) const;
    VoiceId LastVoiceOf(std::string_view clip) const;
    // The voice's state, or a silent default for an unknown voice.
    VoiceState Voice(VoiceId voice) const;

private:
    std::vector<std::string> mClips;  // clip id - 1
    std::map<VoiceId, VoiceState> mVoices;
    VoiceId mNextVoice = 1;
    std::deque<Played> mHistory;
};
