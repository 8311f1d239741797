// Opening and closing the pause card, and leaving the level for the menu.
#include "screens/PausePanel.h"

#include "effects/SoundManager.h"
#include "engine/GameEngine.h"
#include "flow/AnswerScreen.h"
#include "flow/GameManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "screens/FightPanel.h"

bool PausePanel::CanPause(const GameManager& manager) {
    const EGameState state = manager.GetState();
    if (state != EGameState::Playing && state != EGameState::QuestionAnswer && state != EGameState::Revive)
        return false;
    EasyUIManager::BasePanel* top = manager.UIManager() ? manager.UIManager()->Top() : nullptr;
    if (!top || Clock::Main().IsPaused()) return false;
    // The play screen itself (not a replay screen built on it) or the question over it.
    return top->GetNode()->name == FightPanel::PanelName() || dynamic_cast<AnswerScreen*>(top) != nullptr;
}

bool PausePanel::Pause(GameManager& manager) {
    if (!CanPause(manager)) return false;
    return manager.UIManager()->PushUIPanel(PanelName()) != nullptr;
}

void PausePanel::PauseGame() {
    if (GameManager* manager = GameManager::Instance()) Pause(*manager);
}

void PausePanel::OnEnter(const std::any&) {
    Log::Info("Pause");
    mPausing = true;
    Clock::Main().SetPaused(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PauseMusic();
}

void PausePanel::OnExit() { Unpause(); }

void PausePanel::OnDestroy() { Unpause(); }

void PausePanel::Unpause() {
    if (!mPausing) return;
    mPausing = false;
    Clock::Main().SetPaused(false);
    if (SoundManager* sound = SoundManager::Instance()) sound->ResumeMusic();
    Log::Info("Resume");
}

void PausePanel::OnResumeBtnClicked() {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->UIManager() && gm->UIManager()->Top() == this) gm->UIManager()->PopUIPanel();
}

void PausePanel::OnBackMenuBtnClicked() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->UIManager()) return;
    Log::Info("Pause: back to the menu");
    Unpause();
    // The level ends here, that frame: its play stops, and nothing of it walks or sounds under the menu.
    for (EasyUIManager::BasePanel* panel : gm->UIManager()->Stack())
        if (auto* play = dynamic_cast<FightPanel*>(panel)) play->StopField();
    if (gm->GameEngine()) gm->GameEngine()->StopPlay();
    if (gm->InDaily()) gm->EndDaily();
    gm->UIManager()->PopAllUIPanel();
    gm->ChangeState(EGameState::Ready);
}
