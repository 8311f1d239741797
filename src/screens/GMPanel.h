// The tuning screen, pushed by the menu's 调参 button, for trying out the
// game's pace: a slider each for the animals' walking time and the interval
// between animals, with the live value shown beside it, and a button that
// puts the defaults back. The values act at once and are not kept: every start
// of the game begins with the defaults. The close button pops the screen.
#pragma once

#include "panels/BasePanel.h"

class Slider;
class Text;

class GMPanel : public EasyUIManager::BasePanel {
public:
    Slider* _AnimalMoveDurationSlider = nullptr;
    Text* _AnimalMoveDurationText = nullptr;
    Slider* _AnimalRefreshIntervalSlider = nullptr;
    Text* _AnimalRefreshIntervalText = nullptr;

    static const char* PanelName() { return "GMPanel"; }

    void OnEnter(const std::any& param) override;
    void OnExit() override;
    void OnAnimalMoveDurationSliderValueChanged(float value);
    void OnAnimalRefreshIntervalSliderValueChanged(float value);
    void OnDefaultBtnClicked();
    void OnCloseBtnClicked();

    // The text a tuning value shows: the shortest decimal that reads back as
    // the value (5 shows as 5, one and a half as 1.5).
    static std::string ValueText(float value);

private:
    void ShowLiveValues();
};
