// The final screen's two buttons.
#include "screens/ResultWinPanel.h"

#include "flow/GameManager.h"

void ResultWinPanel::OnNextLevelBtnClicked() {
    if (GameManager* gm = GameManager::Instance()) gm->ChangeState(EGameState::Playing);
}

void ResultWinPanel::OnBackMenuBtnClicked() {
    if (GameManager* gm = GameManager::Instance()) gm->ChangeState(EGameState::Ready);
}
