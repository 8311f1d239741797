// The game's one sound player: the background music loops from the start; the
// score-count loop, the answer jingles and the clicks play on request, one
// source per channel so a new sound cuts off the one playing there. The effects
// switch mutes the score, answer and button channels; the music plays on. The
// music switch mutes the music only. Both start as the player last left them
// (SoundSettings, read when the manager is created). While the game is paused
// the music holds where it is, and goes on from there after.
// Besides the clicks and jingles: a soft pickup when an animal takes food (button
// channel), a tick in each of a countdown's last seconds and the fanfare at the
// end of the whole game (answer channel).
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Singleton.h"

class AudioSource;

class SoundManager : public Component, public Singleton<SoundManager> {
public:
    // Clips by resource path, set by the scene.
    std::string _BgmAudio = "Audio/Bgm";
    std::string _SorceAudio = "Audio/Sorce";
    std::string _RightAudio = "Audio/Right";
    std::string _WrongAudio = "Audio/Wrong";
    std::string _ButtonAudio = "Audio/Button";
    std::string _SwitchAudio = "Audio/Switch";
    std::string _NewStartLevelAudio = "Audio/NewStartLevel";
    std::string _PickupAudio = "Audio/Pickup";
    std::string _TickAudio = "Audio/Tick";
    std::string _FanfareAudio = "Audio/Fanfare";

    AudioSource* _SorceSource = nullptr;
    AudioSource* _AnswerSource = nullptr;
    AudioSource* _BgmSource = nullptr;
    AudioSource* _ButtonSource = nullptr;

    bool SoundIsOn() const { return mSoundIsOn; }
    bool MusicIsOn() const { return mMusicIsOn; }

    void Awake() override;
    void Start() override;

    void PlaySorceAudio();
    void StopSorceAudio();
    void PlayAnswerAudio(bool isRight);
    void PlayButtonAudio();
    void PlaySwitchAudio();
    void PlayNewStartLevelAudio();
    void PlayPickupAudio();
    // Cuts off a pickup still sounding; a click on the same channel plays on.
    void StopPickupAudio();
    void PlayTickAudio();
    void PlayFanfareAudio();
    void CloseSound();
    void OpenSound();
    // Volume 0 or 1 on the music; it keeps playing, so it resumes where it is.
    void CloseMusic();
    void OpenMusic();
    void PauseMusic();
    void ResumeMusic();

private:
    void CreateSources();
    static void PlayOn(AudioSource* source, const std::string& clip, bool loop);
    void SetEffectsVolume(float volume);

    bool mSoundIsOn = true;
    bool mMusicIsOn = true;
};
