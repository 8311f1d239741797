// One start-level switch of the menu: a toggle with the label of a milestone
// band, standing for the band's first level.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"

class Text;
class Toggle;
class ToggleGroup;

class StartFromToggle : public Component {
public:
    Text* _LevelText = nullptr;
    Toggle* _Toggle = nullptr;
    // The start level this switch stands for.
    int32_t Level = 0;

    void Awake() override;
    void SetData(const std::string& name, int32_t minLevel, ToggleGroup* toggleGroup);
    void IsOn(bool isOn);

private:
    void OnToggleValueChanged(bool isOn);
};
