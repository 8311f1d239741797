// The milestone text, with the band's name in orange, and the continue button.
#include "screens/PassedStartLevelPanel.h"

#include "config/PassedLevelDescCfg.h"
#include "effects/SoundManager.h"
#include "flow/GameManager.h"
#include "platform/ui/Text.h"

// Takes the band's description from the parameter, plays the sound and builds the sentence; the
// button then requests Playing.
void PassedStartLevelPanel::OnEnter(const std::any& param) {
    const auto* given = std::any_cast<PassedLevelDescCfgPtr>(&param);
    // A parameter of another type makes the cast return null, and that or a null band leaves the
    // name empty instead of failing.
    const std::string desc = given && *given ? (*given)->Desc : std::string();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayNewStartLevelAudio();
    if (_DescText) _DescText->text = "获得了直接从<color=#ffa500ff>" + desc + "</color>开始游戏的权力";
}

void PassedStartLevelPanel::OnContinueBtnClicked() {
    if (GameManager* gm = GameManager::Instance()) gm->ChangeState(EGameState::Playing);
}
