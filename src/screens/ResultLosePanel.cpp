// Filling the loss screen and its four choices, each one or two state requests.
#include "screens/ResultLosePanel.h"

#include "config/GameDefine.h"
#include "flow/GameManager.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/ColumnLayout.h"
#include "platform/ui/Text.h"
#include "screens/ToLevelView.h"

namespace {
void Request(EGameState state) {
    if (GameManager* gm = GameManager::Instance()) gm->ChangeState(state);
}
}  // namespace

void ResultLosePanel::OnEnter(const std::any& param) {
    const auto* given = std::any_cast<Param>(&param);
    const Param p = given ? *given : Param{};
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    if (_LoseText) _LoseText->text = gm->GetPassedLevelDesc(p.CurLevel);
    if (_ReviveBtn)
        _ReviveBtn->GetNode()->SetActive(GameDefine::ReviveCount > static_cast<float>(gm->Data.RevivedTimes));
    if (_ButtonColumn) _ButtonColumn->Apply();  // no gap where the revive button was
    if (_ReasonText) _ReasonText->text = ReasonText(p.Reason);
    // A play-again starts at the start level, whatever ToLevel says (the flow
    // always gives 1), so that is the level the change shows.
    if (_ToLevelView) _ToLevelView->SetData(p.CurLevel, gm->Data.GetStartLevel());
}

const char* ResultLosePanel::ReasonText(ELoseReason reason) {
    switch (reason) {
        case ELoseReason::TimeUp: return kTimeUpText;
        case ELoseReason::NoAnswerScreen: return kNoAnswerScreenText;
        case ELoseReason::WrongAnswer: break;
    }
    return kWrongAnswerText;
}

void ResultLosePanel::OnReviveBtnClicked() { Request(EGameState::Revive); }

void ResultLosePanel::OnPlayNextBtnClicked() {
    Request(EGameState::Lose);
    Request(EGameState::Playing);
}

void ResultLosePanel::OnBackMenuBtnClicked() {
    Request(EGameState::Lose);
    Request(EGameState::Ready);
}

void ResultLosePanel::OnVideoBtnClicked() {
    Request(EGameState::Lose);
    Request(EGameState::Video);
}
