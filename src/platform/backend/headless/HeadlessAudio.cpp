// Voice bookkeeping and the play history.
// Times come from the game clock, so a seeded run logs the same plays each time.
#include "platform/backend/headless/HeadlessAudio.h"

#include "platform/core/Clock.h"

// Clip and voice ids count up from 1, which leaves 0 free to mean none. Play copies the clip's
// name into the voice's state and adds a record to the history, which PlaysOf and LastVoiceOf
// search afterwards, so plays of a voice closed since are still found. Calls naming a voice that
// is not open change nothing.
ClipId HeadlessAudio::LoadClip(std::string_view name, const std::string&) {
    mClips.emplace_back(name);
    return static_cast<ClipId>(mClips.size());
}

VoiceId HeadlessAudio::OpenVoice() {
    mVoices[mNextVoice] = {};
    return mNextVoice++;
}

void HeadlessAudio::CloseVoice(VoiceId voice) { mVoices.erase(voice); }

void HeadlessAudio::Play(VoiceId voice, ClipId clip, bool loop, float volume) {
    auto it = mVoices.find(voice);
    // Clip ids are one above their index: with three clips loaded, 0 and 4 are refused here and 3
    // reads mClips[2].
    if (it == mVoices.end() || clip < 1 || clip > static_cast<ClipId>(mClips.size())) return;
    // The whole state is replaced, so a voice that was paused starts its new clip unpaused.
    it->second = {mClips[clip - 1], loop, true, volume};
    if (mHistory.size() >= kHistoryLimit) mHistory.pop_front();
    mHistory.push_back({mClips[clip - 1], voice, loop, volume, Clock::Main().NowMicros()});
}

void HeadlessAudio::Stop(VoiceId voice) {
    if (auto it = mVoices.find(voice); it != mVoices.end()) it->second.playing = it->second.paused = false;
}

void HeadlessAudio::SetVolume(VoiceId voice, float volume) {
    if (auto it = mVoices.find(voice); it != mVoices.end()) it->second.volume = volume;
}

void HeadlessAudio::SetPaused(VoiceId voice, bool paused) {
    if (auto it = mVoices.find(voice); it != mVoices.end() && it->second.playing) it->second.paused = paused;
}

bool HeadlessAudio::IsPlaying(VoiceId voice) {
    auto it = mVoices.find(voice);
    // A paused voice still counts as playing, since SetPaused leaves that flag alone.
    return it != mVoices.end() && it->second.playing;
}

size_t HeadlessAudio::PlaysOf(std::string_view clip) const {
    size_t n = 0;
    for (const Played& p : mHistory) n += p.clip == clip;
    return n;
}

VoiceId HeadlessAudio::LastVoiceOf(std::string_view clip) const {
    for (auto it = mHistory.rbegin(); it != mHistory.rend(); ++it)
        if (it->clip == clip) return it->voice;
    return 0;
}

HeadlessAudio::VoiceState HeadlessAudio::Voice(VoiceId voice) const {
    auto it = mVoices.find(voice);
    return it == mVoices.end() ? VoiceState{} : it->second;
}
