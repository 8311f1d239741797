// Filling the loss screen and its four choices, each one or two state requests.
#include "screens/ResultLosePanel.h"

#include "flow/AnswerScreen.h"
#include "flow/GameManager.h"
#include "panels/UIManager.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/core/Tween.h"
#include "platform/ui/Text.h"
#include "screens/ToLevelView.h"

namespace {
// Fills the loss screen from the level and reason it is given, and turns each button into state
// changes on the GameManager. OnEnter reads the progress record and the answer screen on the panel
// stack, then starts the grow tween and the routine that lifts the tap cover. The button handlers
// go through Request, which does nothing when there is no GameManager. Revive asks for its state
// directly, while the other three ask for Lose first.
void Request(EGameState state) {
    if (GameManager* gm = GameManager::Instance()) gm->ChangeState(state);
}
}  // namespace

void ResultLosePanel::OnEnter(const std::any& param) {
    // The pointer form of any_cast gives null for an empty or different payload, so a default
    // Param is used instead of an exception being thrown.
    const auto* given = std::any_cast<Param>(&param);
    const Param p = given ? *given : Param{};
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    if (_LoseText) _LoseText->text = gm->GetPassedLevelDesc(p.CurLevel);
    const bool revive = gm->CanRevive();
    // The other buttons keep their places either way.
    if (_ReviveBtn) _ReviveBtn->GetNode()->SetActive(revive);
    if (_ReviveUsedGO) _ReviveUsedGO->SetActive(!revive);
    if (_ReasonText) _ReasonText->text = ReasonText(p.Reason);
    if (_AnswerText) {
        const std::string words = AnswerWordsBelow();
        // With no words found the line is blanked, so the prefix never stands alone.
        _AnswerText->text = words.empty() ? std::string() : kRightAnswerPrefix + words;
    }
    if (_Card) {
        // The start size must be set before the tween, which then grows the card from 0.85 to 1
        // over 0.25 seconds with the default fields.
        _Card->SetLocalScale({_EnterScale, _EnterScale, 1});
        Tween::Scale(_Card, 1.0f, _EnterSeconds);
    }
    if (_InputGuard) {
        _InputGuard->SetActive(true);
        StartRoutine(LiftInputGuard());
    }
    // A play-again starts at the start level, whatever ToLevel says (the flow
    // always gives 1), so that is the level the change shows.
    if (_ToLevelView) _ToLevelView->SetData(p.CurLevel, gm->Record().GetStartLevel());
}

std::string ResultLosePanel::AnswerWordsBelow() const {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->UIManager()) return {};
    const auto stack = gm->UIManager()->Stack();
    // Walks from the back of the stack, so with several answer screens the one nearest the back is
    // used.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (const auto* screen = dynamic_cast<const AnswerScreen*>(*it)) return screen->RightAnswerWords();
    return {};
}

Routine ResultLosePanel::LiftInputGuard() {
    co_await WaitSeconds{kIgnoreInputSeconds};
    if (_InputGuard) _InputGuard->SetActive(false);
}

const char* ResultLosePanel::ReasonText(ELoseReason reason) {
    switch (reason) {
        case ELoseReason::TimeUp: return kTimeUpText;
        case ELoseReason::NoAnswerScreen: return kNoAnswerScreenText;
        // Leaves the switch for the shared return, which also covers a value outside the listed
        // cases.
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
