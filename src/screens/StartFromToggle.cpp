// Filling a start-level switch and logging the level when it is switched on.
#include "screens/StartFromToggle.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

// Labels a toggle, puts it in a group and keeps the level it stands for; switching it on only logs
// that level. SetData comes before IsOn, since the log prints whatever Level holds at that moment.
void StartFromToggle::Awake() {
    if (_Toggle) _Toggle->onValueChanged.Add(this, &StartFromToggle::OnToggleValueChanged);
}

void StartFromToggle::OnToggleValueChanged(bool isOn) {
    if (isOn) Log::Info(fmt::format("StartFromToggle StartLevel:{0}", Level));
}

void StartFromToggle::SetData(const std::string& name, int32_t minLevel, ToggleGroup* toggleGroup) {
    if (_LevelText) _LevelText->text = name;
    if (_Toggle) _Toggle->SetGroup(toggleGroup);
    Level = minLevel;
}

void StartFromToggle::IsOn(bool isOn) {
    if (_Toggle) _Toggle->SetIsOn(isOn);
}
