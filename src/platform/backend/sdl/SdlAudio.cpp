// Mixer set-up, clip loading and channel-per-voice playback.
// Without a device every call still answers; nothing is mixed.
#include "platform/backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

// Sound is halted before the clips it reads are freed, and the clips go while the mixer is still
// open. With no device there is nothing to undo, as Open has already taken back its own steps.
SdlAudio::~SdlAudio() {
    if (!mOpen) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (const Clip& c : mClips) {
        if (c.chunk) Mix_FreeChunk(c.chunk);
        if (c.music) Mix_FreeMusic(c.music);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no sound system (") + SDL_GetError() + "); playing silently");
        return false;
    }
    Mix_Init(MIX_INIT_OGG);  // music streams through the Ogg decoder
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
    Clip clip;
    if (mOpen) {
        // The length test also keeps size() - 4 from wrapping around on a short name. The match is
        // case-sensitive, so ".OGG" is loaded as an effect.
        const bool music = file.size() > 4 && file.compare(file.size() - 4, 4, ".ogg") == 0;
        if (music) clip.music = Mix_LoadMUS(file.c_str());
        else clip.chunk = Mix_LoadWAV(file.c_str());
        if (!clip.music && !clip.chunk) {
            Log::Warning("audio: " + std::string(name) + " does not load: " + Mix_GetError());
            return 0;
        }
    }
    // In silence an empty clip is stored all the same, so callers still get a valid id. Ids are
    // index + 1, which leaves 0 for a failed load.
    mClips.push_back(clip);
    return static_cast<ClipId>(mClips.size());
}

// Voice 3 is channel 2. Zero, an id out of range or a closed voice gives -1, which the other
// methods take as "do nothing".
int SdlAudio::Channel(VoiceId voice) const {
    return voice >= 1 && voice <= static_cast<VoiceId>(mVoiceUsed.size()) && mVoiceUsed[voice - 1] ? voice - 1 : -1;
}

VoiceId SdlAudio::OpenVoice() {
    auto it = std::find(mVoiceUsed.begin(), mVoiceUsed.end(), false);
    // Taken before push_back, which may invalidate the iterator. With no free slot it equals the
    // old size, the index of the slot about to be added.
    const auto channel = static_cast<int>(it - mVoiceUsed.begin());
    if (it == mVoiceUsed.end()) mVoiceUsed.push_back(true);
    else *it = true;
    // An argument of -1 only asks for the count. With 16 channels, channel 16 (voice 17) raises it
    // to 24.
    if (mOpen && channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 8);
    // A reused channel would otherwise keep the volume its last voice set.
    if (mOpen) Mix_Volume(channel, MIX_MAX_VOLUME);
    return channel + 1;
}

void SdlAudio::CloseVoice(VoiceId voice) {
    const int channel = Channel(voice);
    if (channel < 0) return;
    // Must come before the slot is cleared: afterwards Channel gives -1 and Stop would do nothing.
    Stop(voice);
    mVoiceUsed[channel] = false;
}

void SdlAudio::Play(VoiceId voice, ClipId clip, bool loop, float volume) {
    const int channel = Channel(voice);
    if (!mOpen || channel < 0 || clip < 1 || clip > static_cast<ClipId>(mClips.size())) return;
    const Clip& c = mClips[clip - 1];
    if (!c.chunk && !c.music) return;
    Stop(voice);  // a new clip on a voice cuts the old one off, stream or not
    if (c.music) {
        // Set before SetVolume, which passes the volume to the music stream only for this voice.
        // It also takes the stream away from any voice that had it.
        mMusicVoice = voice;
        SetVolume(voice, volume);
        // Music counts plays, so 1 is once; the channel call below counts extra repeats, so 0 is
        // once. In both, -1 loops without end.
        Mix_PlayMusic(c.music, loop ? -1 : 1);
        return;
    }
    SetVolume(voice, volume);
    Mix_PlayChannel(channel, c.chunk, loop ? -1 : 0);
}

void SdlAudio::Stop(VoiceId voice) {
    const int channel = Channel(voice);
    if (!mOpen || channel < 0) return;
    Mix_HaltChannel(channel);
    if (mMusicVoice == voice) {
        Mix_HaltMusic();
        mMusicVoice = 0;
    }
}

void SdlAudio::SetVolume(VoiceId voice, float volume) {
    const int channel = Channel(voice);
    if (!mOpen || channel < 0) return;
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64; values outside 0 to 1 are clamped first.
    const int mixVolume = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    Mix_Volume(channel, mixVolume);
    if (mMusicVoice == voice) Mix_VolumeMusic(mixVolume);
}

void SdlAudio::SetPaused(VoiceId voice, bool paused) {
    const int channel = Channel(voice);
    if (!mOpen || channel < 0) return;
    if (mMusicVoice == voice) {
        if (paused) Mix_PauseMusic();
        else Mix_ResumeMusic();
        return;
    }
    if (paused) Mix_Pause(channel);
    else Mix_Resume(channel);
}

bool SdlAudio::IsPlaying(VoiceId voice) {
    const int channel = Channel(voice);
    if (!mOpen || channel < 0) return false;
    // mMusicVoice stays set when a stream ends by itself, so the mixer is asked as well.
    if (mMusicVoice == voice && Mix_PlayingMusic()) return true;
    return Mix_Playing(channel) != 0;
}
