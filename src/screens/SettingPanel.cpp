// The two sound switches and their stored choices.
#include "screens/SettingPanel.h"

#include "effects/SoundManager.h"
#include "effects/SoundSettings.h"
#include "flow/GameManager.h"
#include "platform/ui/Toggle.h"

// Ties two toggles to the sound manager while the panel is open. OnEnter sets each toggle first
// and subscribes its handler afterwards, and OnExit removes the same two handlers, so both lists
// must be changed together. A handler switches the manager and then calls SaveChoices. Without a
// sound manager the toggles show on, and the handlers return without saving.
void SettingPanel::OnEnter(const std::any&) {
    SoundManager* sound = SoundManager::Instance();
    // The switches show the current choices without switching anything or sounding.
    if (_Toggle) {
        _Toggle->SetIsOnWithoutNotify(sound ? sound->SoundIsOn() : true);
        _Toggle->onValueChanged.Add(this, &SettingPanel::OnToggleValueChanged);
    }
    if (_MusicToggle) {
        _MusicToggle->SetIsOnWithoutNotify(sound ? sound->MusicIsOn() : true);
        _MusicToggle->onValueChanged.Add(this, &SettingPanel::OnMusicToggleValueChanged);
    }
}

void SettingPanel::OnExit() {
    if (_Toggle) _Toggle->onValueChanged.Remove(this, &SettingPanel::OnToggleValueChanged);
    if (_MusicToggle) _MusicToggle->onValueChanged.Remove(this, &SettingPanel::OnMusicToggleValueChanged);
}

void SettingPanel::OnToggleValueChanged(bool value) {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    // The switch sound is an effect itself: switching off silences it at once.
    sound->PlaySwitchAudio();
    if (value) sound->OpenSound();
    else sound->CloseSound();
    SaveChoices();
}

void SettingPanel::OnMusicToggleValueChanged(bool value) {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    sound->PlaySwitchAudio();
    if (value) sound->OpenMusic();
    else sound->CloseMusic();
    SaveChoices();
}

// Reads both states back from the manager, not from the toggles, so it must run after the switch
// has been made. Callers must have checked that the manager exists, as both handlers do.
void SettingPanel::SaveChoices() {
    const SoundManager* sound = SoundManager::Instance();
    SoundSettings s;
    s.SoundIsOn = sound->SoundIsOn();
    s.MusicIsOn = sound->MusicIsOn();
    s.Save();
}

void SettingPanel::OnCloseBtnClicked() {
    if (GameManager* gm = GameManager::Instance(); gm && gm->UIManager()) gm->UIManager()->PopUIPanel();
}
