// Channels and clips of the sound player.
#include "effects/SoundManager.h"

#include "effects/SoundSettings.h"
#include "platform/core/Node.h"
#include "platform/ui/AudioSource.h"

// Plays each sound by setting a clip on one of four audio sources, made on this node in Start.
// Awake loads the saved switches first, and only the object that claims the single instance goes
// on, both here and in Start. The switches work through volume and two flags, so a channel keeps
// running while muted, and CreateSources applies the flags to the new sources.
void SoundManager::Awake() {
    if (!ClaimInstance("SoundManager")) return;
    const SoundSettings saved = SoundSettings::Load();
    mSoundIsOn = saved.SoundIsOn;
    mMusicIsOn = saved.MusicIsOn;
}

void SoundManager::CreateSources() {
    // A second call must not add another set of sources to the node.
    if (_SorceSource) return;
    _SorceSource = GetNode()->AddComponent<AudioSource>();
    _AnswerSource = GetNode()->AddComponent<AudioSource>();
    _BgmSource = GetNode()->AddComponent<AudioSource>();
    _ButtonSource = GetNode()->AddComponent<AudioSource>();
    // The switches may have been used before the first frame.
    SetEffectsVolume(mSoundIsOn ? 1.0f : 0.0f);
    _BgmSource->SetVolume(mMusicIsOn ? 1.0f : 0.0f);
}

void SoundManager::Start() {
    if (!IsInstance()) return;
    CreateSources();
    PlayOn(_BgmSource, _BgmAudio, true);
}

// The sources are null until Start, so a sound asked for earlier is dropped, not queued. The clip
// and loop flag are set anew each time because channels are shared by several sounds.
void SoundManager::PlayOn(AudioSource* source, const std::string& clip, bool loop) {
    if (!source) return;
    source->clip = clip;
    source->loop = loop;
    source->Play();
}

void SoundManager::PlaySorceAudio() { PlayOn(_SorceSource, _SorceAudio, true); }

void SoundManager::StopSorceAudio() {
    if (_SorceSource) _SorceSource->Stop();
}

void SoundManager::PlayAnswerAudio(bool isRight) { PlayOn(_AnswerSource, isRight ? _RightAudio : _WrongAudio, false); }

void SoundManager::PlayButtonAudio() { PlayOn(_ButtonSource, _ButtonAudio, false); }

void SoundManager::PlaySwitchAudio() { PlayOn(_ButtonSource, _SwitchAudio, false); }

void SoundManager::PlayNewStartLevelAudio() { PlayOn(_AnswerSource, _NewStartLevelAudio, false); }

void SoundManager::PlayPickupAudio() { PlayOn(_ButtonSource, _PickupAudio, false); }

void SoundManager::StopPickupAudio() {
    // Clicks and the switch sound use this source too, so the clip is compared before stopping.
    if (_ButtonSource && _ButtonSource->clip == _PickupAudio && _ButtonSource->IsPlaying()) _ButtonSource->Stop();
}

void SoundManager::PlayTickAudio() { PlayOn(_AnswerSource, _TickAudio, false); }

void SoundManager::PlayFanfareAudio() { PlayOn(_AnswerSource, _FanfareAudio, false); }

void SoundManager::SetEffectsVolume(float volume) {
    // Leaves out the music source, which has its own switch.
    for (AudioSource* s : {_SorceSource, _AnswerSource, _ButtonSource})
        if (s) s->SetVolume(volume);
}

// Also works before the sources exist: the flag is kept and applied when they are made.
void SoundManager::CloseSound() {
    SetEffectsVolume(0);
    mSoundIsOn = false;
}

void SoundManager::OpenSound() {
    SetEffectsVolume(1);
    mSoundIsOn = true;
}

void SoundManager::CloseMusic() {
    if (_BgmSource) _BgmSource->SetVolume(0);
    mMusicIsOn = false;
}

// Pausing leaves volume and mMusicIsOn alone, so music that was switched off stays silent after
// ResumeMusic.
void SoundManager::PauseMusic() {
    if (_BgmSource) _BgmSource->SetPaused(true);
}

void SoundManager::ResumeMusic() {
    if (_BgmSource) _BgmSource->SetPaused(false);
}

void SoundManager::OpenMusic() {
    if (_BgmSource) _BgmSource->SetVolume(1);
    mMusicIsOn = true;
}
