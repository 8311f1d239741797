// Voice bookkeeping and the play history.
// Times come from the game clock, so a seeded run logs the same plays each time.
#include "platform/backend/headless/HeadlessAudio.h"

#include "platform/core/Clock.h"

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
    if (it == mVoices.end() || clip < 1 || clip > static_cast<ClipId>(mClips.size())) return;
    it->second = {mClips[clip - 1], loop, true, volume};
    if (mHistory.size() >= kHistoryLimit) mHistory.pop_front();
    mHistory.push_back({mClips[clip - 1], voice, loop, volume, Clock::Main().NowMicros()});
}

void HeadlessAudio::Stop(VoiceId voice) {
    if (auto it = mVoices.find(voice); it != mVoices.end()) it->second.playing = false;
}

void HeadlessAudio::SetVolume(VoiceId voice, float volume) {
    if (auto it = mVoices.find(voice); it != mVoices.end()) it->second.volume = volume;
}

bool HeadlessAudio::IsPlaying(VoiceId voice) {
    auto it = mVoices.find(voice);
    return it != mVoices.end() && it->second.playing;
}

HeadlessAudio::VoiceState HeadlessAudio::Voice(VoiceId voice) const {
    auto it = mVoices.find(voice);
    return it == mVoices.end() ? VoiceState{} : it->second;
}
