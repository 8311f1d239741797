// Clip lookup with its missing-clip line, and voice handling that survives a
// change of installed backend (the voice is then opened again).
#include "platform/ui/AudioSource.h"

#include <algorithm>
#include <map>
#include <sys/stat.h>  // for checking that a clip file exists

#include "platform/backend/Backend.h"
#include "platform/core/AssetPaths.h"
#include "platform/core/Log.h"

namespace {
bool IsFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

struct ClipCache {
    int generation = 0;
    std::map<std::string, ClipId> clips;
};

// Clip ids belong to the backend that issued them, so the shared cache is emptied when the
// generation changes.
ClipId LoadClip(const std::string& path) {
    static ClipCache cache;
    if (cache.generation != Backend::Generation()) {
        cache.clips.clear();
        cache.generation = Backend::Generation();
    }
    if (auto it = cache.clips.find(path); it != cache.clips.end()) return it->second;
    const std::string file = AudioSource::FileFor(path);
    const ClipId id = file.empty() ? 0 : Backend::Audio().LoadClip(path, file);
    if (!id) Log::Warning("Audio clip not found: " + path);
    // A failed lookup is stored as 0 too. That keeps the warning from repeating, but a file added
    // later is not found until the generation changes.
    cache.clips.emplace(path, id);
    return id;
}
}  // namespace

std::string AudioSource::FileFor(const std::string& path) {
    // The length test means a bare ".ogg" does not count as having an extension; the comparison is
    // case-sensitive.
    const bool hasExtension = path.size() > 4 && (path.ends_with(".ogg") || path.ends_with(".wav"));
    if (hasExtension) return IsFile(AssetPaths::Resolve(path)) ? AssetPaths::Resolve(path) : std::string();
    // The order matters: when both files exist, the .ogg is taken.
    for (const char* ext : {".ogg", ".wav"})
        if (const std::string f = AssetPaths::Resolve(path + ext); IsFile(f)) return f;
    return {};
}

AudioSource::~AudioSource() {
    // A voice opened on an earlier backend is left alone, since its id means nothing to the
    // current one.
    if (mVoice && mGeneration == Backend::Generation()) Backend::Audio().CloseVoice(mVoice);
}

// Opens the voice on first need and again after a backend change. The new voice has not been told
// the volume, so it is passed on here.
VoiceId AudioSource::Voice() {
    if (!mVoice || mGeneration != Backend::Generation()) {
        mVoice = Backend::Audio().OpenVoice();
        mGeneration = Backend::Generation();
        Backend::Audio().SetVolume(mVoice, mVolume);
    }
    return mVoice;
}

void AudioSource::Play() {
    if (clip.empty()) return;
    const ClipId id = LoadClip(clip);
    const VoiceId voice = Voice();
    if (!id) {
        // Without this the previous sound would go on under a clip that could not be loaded. An
        // empty clip returns earlier and leaves the current sound playing.
        Backend::Audio().Stop(voice);
        return;
    }
    Backend::Audio().Play(voice, id, loop, mVolume);
}

void AudioSource::Stop() {
    if (mVoice && mGeneration == Backend::Generation()) Backend::Audio().Stop(mVoice);
}

bool AudioSource::IsPlaying() const {
    return mVoice && mGeneration == Backend::Generation() && Backend::Audio().IsPlaying(mVoice);
}

// Without a current voice the request is dropped, not remembered for a later Play.
void AudioSource::SetPaused(bool paused) {
    if (mVoice && mGeneration == Backend::Generation()) Backend::Audio().SetPaused(mVoice, paused);
}

void AudioSource::SetVolume(float volume) {
    // Kept even when no voice is open, because Play and Voice hand it over later; 1.4 is stored as
    // 1.
    mVolume = std::clamp(volume, 0.0f, 1.0f);
    if (mVoice && mGeneration == Backend::Generation()) Backend::Audio().SetVolume(mVoice, mVolume);
}
