// The final screen's scores, its fanfare and its two buttons. It is shown while
// the progress record still holds the run's score (the fall-back to the start
// level comes after it is pushed).
#include "screens/ResultWinPanel.h"

#include <fmt/format.h>

#include "effects/SoundManager.h"
#include "flow/GameManager.h"
#include "platform/core/Node.h"
#include "platform/ui/Text.h"

void ResultWinPanel::OnEnter(const std::any& param) {
    (void)param;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayFanfareAudio();
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    if (_SorceText) _SorceText->text = fmt::format("得分：{0}", gm->Record().CurSorce);
    if (_MaxSorceText) _MaxSorceText->text = fmt::format("最高分：{0}", gm->Record().MaxSorce);
    if (_NewMaxSorceGO) _NewMaxSorceGO->SetActive(gm->IsNewMaxSorce());
}

void ResultWinPanel::OnNextLevelBtnClicked() {
    if (GameManager* gm = GameManager::Instance()) gm->ChangeState(EGameState::Playing);
}

void ResultWinPanel::OnBackMenuBtnClicked() {
    if (GameManager* gm = GameManager::Instance()) gm->ChangeState(EGameState::Ready);
}
