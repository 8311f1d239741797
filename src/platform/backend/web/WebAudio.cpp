// Clip and voice ids; the page keeps the buffers, elements and gain nodes.
#include "platform/backend/web/WebAudio.h"

#include "platform/backend/web/WebBridge.h"

// Clip ids count up from 1, leaving 0 to mean no clip. A number is used up only when the page
// accepts the load, so after a failure the next clip gets the same one.
ClipId WebAudio::LoadClip(std::string_view name, const std::string& file) {
    const std::string n(name);
    if (!mpw_clip_load(n.c_str(), file.c_str(), mNextClip)) return 0;
    return mNextClip++;
}

void WebAudio::Play(VoiceId voice, ClipId clip, bool loop, float volume) {
    // A clip that failed to load has id 0, so playing it does nothing and leaves the voice as it
    // was.
    if (voice > 0 && clip > 0) mpw_voice_play(voice, clip, loop ? 1 : 0, volume);
}

void WebAudio::Stop(VoiceId voice) {
    if (voice > 0) mpw_voice_stop(voice);
}

void WebAudio::SetVolume(VoiceId voice, float volume) {
    if (voice > 0) mpw_voice_volume(voice, volume);
}

void WebAudio::SetPaused(VoiceId voice, bool paused) {
    if (voice > 0) mpw_voice_pause(voice, paused ? 1 : 0);
}

bool WebAudio::IsPlaying(VoiceId voice) { return voice > 0 && mpw_voice_playing(voice) != 0; }
