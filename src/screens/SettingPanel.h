// The settings screen, pushed by the menu's gear button: one switch for the
// sound effects (the music plays on whatever it says) and one for the
// background music. Each change plays the switch sound, switches the sound
// manager and is kept in the store for the next launch. The close button pops
// the screen.
#pragma once

#include "panels/BasePanel.h"

class Toggle;

class SettingPanel : public EasyUIManager::BasePanel {
public:
    Toggle* _Toggle = nullptr;       // the effects
    Toggle* _MusicToggle = nullptr;  // the background music

    static const char* PanelName() { return "SettingPanel"; }

    void OnEnter(const std::any& param) override;
    void OnExit() override;
    void OnToggleValueChanged(bool value);
    void OnMusicToggleValueChanged(bool value);
    void OnCloseBtnClicked();

private:
    void SaveChoices();
};
