// The menu's best-score line and its buttons.
#include "screens/MenuPanel.h"

#include <fmt/format.h>

#include "flow/DailyBest.h"
#include "flow/DailyParade.h"
#include "flow/GameManager.h"
#include "flow/RunInProgress.h"
#include "flow/RankClient.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/Text.h"
#include "screens/StartFromToggleGroupView.h"

// Fills the menu's lines from the game record, the ranking client, the stored run and today's
// best, then turns taps into a state change or a pushed screen. The three ways into play, a new
// run, the stored run and the daily parade, set up the game manager first and request Playing
// last. The tap handlers fetch the manager anew and do nothing without one.
void MenuPanel::OnEnter(const std::any&) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // Loads only when nothing is in memory yet, so coming back to the menu keeps the record the
    // game is working with.
    if (!gm->HasData()) gm->Load();
    if (_MaxSorceText) _MaxSorceText->text = fmt::format("最高分：{0}", gm->Record().MaxSorce);
    if (_StoreNoticeText) {
        _StoreNoticeText->text = gm->StoreNotice();
        _StoreNoticeText->GetNode()->SetActive(!gm->StoreNotice().empty());
    }
    if (_RankingStateText) {
        const RankClient* rank = RankClient::Instance();
        // A missing client reads the same as one that is switched off.
        _RankingStateText->text = !rank || rank->Off() ? "未开启" : "好友和全部";
    }
    if (_ResumeRunBtn) {
        const auto run = RunInProgress::Stored();
        // The button is switched on or off before the row is laid out below, so that the layout
        // works with the final set of buttons.
        _ResumeRunBtn->GetNode()->SetActive(run.has_value());
        if (run && _ResumeRunText) _ResumeRunText->text = fmt::format("继续 第{0}关", run->Level);
        if (run && _ResumeRunSorceText) _ResumeRunSorceText->text = fmt::format("得分 {0}", run->Sorce);
        // The row of the start buttons takes its new places now, so a tap in the menu's first frame lands on them.
        if (Node* row = _ResumeRunBtn->GetNode()->Parent())
            if (auto* layout = row->GetComponent<RowLayout>()) layout->Apply();
    }
    if (_DailyBestText) {
        const auto best = DailyBest::Of(CivilDate::Today());
        _DailyBestText->text = best ? fmt::format("今日成绩 {0}", best->Sorce) : std::string("今天还没玩");
    }
}

void MenuPanel::OnStartBtnCilcked() {
    Log::Info("OnStartBtnCilcked");
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // Without the switches the run starts from level 0.
    const int32_t start = _StartFromToggleGroupView ? _StartFromToggleGroupView->GetStartLevel() : 0;
    gm->Record().StartLevel = start;
    // Saved before the current level and score change, so this save carries the chosen start level
    // but not yet the new run.
    gm->Save();
    // The run's score begins with the scores of every level below the start level;
    // both are written with the next save.
    gm->Record().CurLevel = gm->Record().GetStartLevel();
    // Reads the current level back from the record, so it has to follow the line that sets it.
    gm->Record().CurSorce = gm->GetTotalSorce(gm->Record().GetCurLevel());
    gm->ChangeState(EGameState::Playing);
}

void MenuPanel::OnResumeRunBtnClicked() {
    Log::Info("OnResumeRunBtnClicked");
    GameManager* gm = GameManager::Instance();
    // Playing is requested only when ResumeRun reports success; otherwise the menu stays as it is.
    if (gm && gm->ResumeRun()) gm->ChangeState(EGameState::Playing);
}

void MenuPanel::OnGMBtnClicked() {
    Log::Info("OnGMBtnClicked");
    if (GameManager* gm = GameManager::Instance(); gm && gm->UIManager()) gm->UIManager()->PushUIPanel("GMPanel");
}

void MenuPanel::OnSettingBtnClicked() {
    Log::Info("OnSettingBtnClicked");
    if (GameManager* gm = GameManager::Instance(); gm && gm->UIManager()) gm->UIManager()->PushUIPanel("SettingPanel");
}

void MenuPanel::Init() {
    if (_RankingButton) _RankingButton->onClick.Add(this, &MenuPanel::AuthorizeWxFriendInteraction);
}

void MenuPanel::AuthorizeWxFriendInteraction() {
    Log::Info("AuthorizeWxFriendInteraction");
    if (GameManager* gm = GameManager::Instance(); gm && gm->UIManager()) gm->UIManager()->PushUIPanel("RankingPanel");
}

void MenuPanel::OnProgressBtnClicked() {
    Log::Info("OnProgressBtnClicked");
    if (GameManager* gm = GameManager::Instance(); gm && gm->UIManager()) gm->UIManager()->PushUIPanel("ProgressPanel");
}

void MenuPanel::OnDailyBtnClicked() {
    Log::Info("OnDailyBtnClicked");
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->GameEngine()) return;
    // The parade is built from today's date and the authored levels, which is why the engine is
    // needed before play starts.
    const auto parade = DailyParade::For(CivilDate::Today(), gm->GameEngine()->AuthoredLevels());
    if (!parade) {
        Log::Warning("OnDailyBtnClicked: the content offers fewer than three kinds of question; no daily parade");
        return;
    }
    // Hands the parade over before the change of state, so it is in place when Playing begins.
    gm->StartDaily(*parade);
    gm->ChangeState(EGameState::Playing);
}
