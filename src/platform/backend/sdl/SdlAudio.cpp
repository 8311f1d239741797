// Mixer set-up, clip loading and channel-per-voice playback.
// Without a device every call still answers; nothing is mixed.
#include "platform/backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

SdlAudio::~SdlAudio() {
    if (!mOpen) return;
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : mClips)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no sound system (") + SDL_GetError() + "); playing silently");
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("audio: no sound device (") + Mix_GetError() + "); playing silently");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mOpen = true;
    Mix_AllocateChannels(16);
    return true;
}

ClipId SdlAudio::LoadClip(std::string_view name, const std::string& file) {
    Mix_Chunk* chunk = nullptr;
    if (mOpen) {
        chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) {
            Log::Warning("audio: " + std::string(name) + " does not load: " + Mix_GetError());
            return 0;
        }
    }
    mClips.push_back(chunk);
    return static_cast<ClipId>(mClips.size());
}

int SdlAudio::Channel(VoiceId voice) const {
    return voice >= 1 && voice <= static_cast<VoiceId>(mVoiceUsed.size()) && mVoiceUsed[voice - 1] ? voice - 1 : -1;
}

VoiceId SdlAudio::OpenVoice() {
    auto it = std::find(mVoiceUsed.begin(), mVoiceUsed.end(), false);
    const auto channel = static_cast<int>(it - mVoiceUsed.begin());
    if (it == mVoiceUsed.end()) mVoiceUsed.push_back(true);
    else *it = true;
    if (mOpen && channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 8);
    if (mOpen) Mix_Volume(channel, MIX_MAX_VOLUME);
    return channel + 1;
}

void SdlAudio::CloseVoice(VoiceId voice) {
    const int channel = Channel(voice);
    if (channel < 0) return;
    if (mOpen) Mix_HaltChannel(channel);
    mVoiceUsed[channel] = false;
}

void SdlAudio::Play(VoiceId voice, ClipId clip, bool loop, float volume) {
    const int channel = Channel(voice);
    if (!mOpen || channel < 0 || clip < 1 || clip > static_cast<ClipId>(mClips.size()) || !mClips[clip - 1]) return;
    SetVolume(voice, volume);
    Mix_PlayChannel(channel, mClips[clip - 1], loop ? -1 : 0);
}

void SdlAudio::Stop(VoiceId voice) {
    const int channel = Channel(voice);
    if (mOpen && channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudio::SetVolume(VoiceId voice, float volume) {
    const int channel = Channel(voice);
    if (mOpen && channel >= 0)
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool SdlAudio::IsPlaying(VoiceId voice) {
    const int channel = Channel(voice);
    return mOpen && channel >= 0 && Mix_Playing(channel) != 0;
}
