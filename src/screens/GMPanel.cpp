// The tuning sliders over the live values of GameDefine.
#include "screens/GMPanel.h"

#include <fmt/format.h>

#include "config/GameDefine.h"
#include "flow/GameManager.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

// Sliders and GameDefine are kept in step both ways: entering loads the live values into the
// sliders, and moving a slider writes straight back. There is no separate apply step, and closing
// the panel undoes nothing. The labels print through this one function, in the shortest form that
// reads back as the same float.
std::string GMPanel::ValueText(float value) { return fmt::format("{}", value); }

void GMPanel::OnEnter(const std::any&) {
    if (_AnimalMoveDurationSlider)
        _AnimalMoveDurationSlider->onValueChanged.Add(this, &GMPanel::OnAnimalMoveDurationSliderValueChanged);
    if (_AnimalRefreshIntervalSlider)
        _AnimalRefreshIntervalSlider->onValueChanged.Add(this, &GMPanel::OnAnimalRefreshIntervalSliderValueChanged);
    // Comes after subscribing, so a change raised while the sliders are being set already reaches
    // the handlers.
    ShowLiveValues();
}

// Mirrors OnEnter pair by pair; a handler left behind would be added a second time on the next
// entry.
void GMPanel::OnExit() {
    if (_AnimalMoveDurationSlider)
        _AnimalMoveDurationSlider->onValueChanged.Remove(this, &GMPanel::OnAnimalMoveDurationSliderValueChanged);
    if (_AnimalRefreshIntervalSlider)
        _AnimalRefreshIntervalSlider->onValueChanged.Remove(this, &GMPanel::OnAnimalRefreshIntervalSliderValueChanged);
}

void GMPanel::ShowLiveValues() {
    // A value the slider cannot hold is clamped, and the clamped value is stored
    // back, also when the slider already stood there and raised nothing.
    if (_AnimalMoveDurationSlider) {
        _AnimalMoveDurationSlider->SetValue(GameDefine::AnimalMoveDuration);
        GameDefine::AnimalMoveDuration = _AnimalMoveDurationSlider->Value();
    }
    if (_AnimalRefreshIntervalSlider) {
        _AnimalRefreshIntervalSlider->SetValue(GameDefine::AnimalRefreshInterval);
        GameDefine::AnimalRefreshInterval = _AnimalRefreshIntervalSlider->Value();
    }
    // The labels are written last and from GameDefine, so they show the value as the slider
    // accepted it.
    if (_AnimalMoveDurationText) _AnimalMoveDurationText->text = ValueText(GameDefine::AnimalMoveDuration);
    if (_AnimalRefreshIntervalText) _AnimalRefreshIntervalText->text = ValueText(GameDefine::AnimalRefreshInterval);
}

void GMPanel::OnAnimalMoveDurationSliderValueChanged(float value) {
    GameDefine::AnimalMoveDuration = value;
    if (_AnimalMoveDurationText) _AnimalMoveDurationText->text = ValueText(value);
}

void GMPanel::OnAnimalRefreshIntervalSliderValueChanged(float value) {
    GameDefine::AnimalRefreshInterval = value;
    if (_AnimalRefreshIntervalText) _AnimalRefreshIntervalText->text = ValueText(value);
}

void GMPanel::OnDefaultBtnClicked() {
    GameDefine::Init();
    // Init changes GameDefine without telling the sliders, so they and the labels are loaded
    // again.
    ShowLiveValues();
}

void GMPanel::OnCloseBtnClicked() {
    if (GameManager* gm = GameManager::Instance(); gm && gm->UIManager()) gm->UIManager()->PopUIPanel();
}
