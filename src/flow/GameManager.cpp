// Start-up, the state handlers and the switch between run modes.
#include "flow/GameManager.h"

#include <fmt/format.h>

#include "config/GameDefine.h"
#include "flow/FightPanelParam.h"
#include "flow/ResultLosePanelParam.h"
#include "flow/RunInProgress.h"
#include "content/QuestionKind.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"


// Drives the game as a state machine: ChangeState runs the handlers, which launch levels, push
// panels and often ask for the next state themselves. A level goes from Playing to QuestionAnswer
// and on to Win, which leads to Playing again or to GameOver, or to MaybeLose. The handlers reach
// the record through mMode, which points at the main run or, between StartDaily and EndDaily, at
// the daily one. Until Start has built the state machine, ChangeState does nothing.
void GameManager::Awake() { ClaimInstance("GameManager"); }

void GameManager::Start() {
    // A manager that is not the instance gets no state machine, so its Update and ChangeState have
    // no effect.
    if (!IsInstance()) return;
    if (_GameEngine) _GameEngine->SetHost(this);
    using S = EGameState;
    using M = GameManager;
    fsm = std::make_unique<StateMachine<S, M>>(
        *this, std::initializer_list<StateMachine<S, M>::Binding>{
                   {S::Ready, "Ready", &M::Ready_Enter, &M::Ready_Exit},
                   {S::Playing, "Playing", &M::Playing_Enter},
                   {S::QuestionAnswer, "QuestionAnswer", &M::QuestionAnswer_Enter},
                   {S::Win, "Win", &M::Win_Enter},
                   {S::MaybeLose, "MaybeLose", &M::MaybeLose_Enter},
                   {S::Lose, "Lose", &M::Lose_Enter, &M::Lose_Exit},
                   {S::Revive, "Revive", &M::Revive_Enter},
                   {S::Video, "Video", &M::Video_Enter, &M::Video_Exit},
                   {S::Pause, "Pause"},
                   {S::GameOver, "GameOver", &M::GameOver_Enter, &M::GameOver_Exit},
               });
    ChangeState(S::Ready);
    if (!HasData()) Load();  // the menu may have loaded the record already
    // Set after the load, so that the header starts from the loaded record.
    SetHeadScore(Record().CurSorce, false);
    GameDefine::Init();
}

void GameManager::Update() {
    if (fsm) fsm->Update();
}

void GameManager::ChangeState(EGameState state) {
    if (!fsm) return;
    // Before the first change there is no state to compare with; without this check the first
    // request could be dropped as a repeat of whatever State() gives then.
    const bool had = fsm->HasState();
    const EGameState before = fsm->State();
    if (had && before == state) return;
    // The gate is asked before anything changes, so a request it holds leaves the current state in
    // place and raises no event.
    if ((state == EGameState::Playing || state == EGameState::Revive) && StartGate && StartGate(state)) return;
    fsm->ChangeState(state);
    // A handler may have asked for another state meanwhile. When Win moves on to Playing, the
    // event for Playing comes before the one for Win, so a listener cannot take `state` for the
    // current one.
    OnStateChanged.Invoke(before, state);
}

std::string GameManager::GetPassedLevelDesc(int32_t level) const {
    return _PassedLevelDescData ? _PassedLevelDescData->GetDesc(level) : std::string();
}

void GameManager::SetHeadScore(int32_t score, bool animated) {
    if (_HeadView) _HeadView->SetSorce(score, animated);
}

void GameManager::StartDaily(const DailyParade& parade) {
    if (mDaily || !_GameEngine) return;
    Log::Info("StartDaily " + parade.Date.ToString());
    // The current seed has to be read before Random is seeded for the day; EndDaily seeds from
    // mMain again.
    mMain.SetSeed(Random::CurrentSeed());
    mDaily = std::make_unique<DailyRun>(parade);
    mMode = mDaily.get();
    Random::Seed(mMode->Seed());
}

void GameManager::EndDaily() {
    if (!mDaily) return;
    Log::Info("EndDaily");
    // mMode has to leave the daily run before the reset destroys it, or Record() would go through
    // a dangling pointer.
    mMode = &mMain;
    mDaily.reset();
    Random::Seed(mMode->Seed());
    mNewMaxSorce = false;
}

int32_t GameManager::GetTotalSorce(int32_t level) const {
    if (level < 2 || !_GameEngine) return 0;
    const auto& list = _GameEngine->LevelListData().List;
    // Level 4 sums entries 0 to 2, while a list of two is summed whole. The check for levels below
    // 2 above keeps level - 1 from turning into a huge unsigned count.
    const size_t count = std::min(list.size(), static_cast<size_t>(level - 1));
    int32_t sum = 0;
    for (size_t i = 0; i < count; ++i)
        if (list[i]) sum += list[i]->GetSorce();
    return sum;
}

// Only the header moves here; the record takes the same amount in Win_Enter.
void GameManager::PlaySorce() {
    const int32_t add = _GameEngine && _GameEngine->LevelCfg ? _GameEngine->LevelCfg->GetSorce() : 0;
    SetHeadScore(Record().CurSorce + add, true);
}

bool GameManager::IsSorceCounting() const { return _HeadView && _HeadView->IsCounting(); }

void GameManager::FinishSorceCount() {
    if (_HeadView) _HeadView->FinishCount();
}

bool GameManager::ResumeRun() {
    if (InDaily()) return false;
    const auto run = RunInProgress::Stored();
    if (!run) return false;
    run->Restore(Record());
    Log::Info(fmt::format("ResumeRun CurLevel:{0} CurSorce:{1} RevivedTimes:{2}", run->Level, run->Sorce,
                          run->RevivedTimes));
    return true;
}

bool GameManager::CanRevive() const { return GameDefine::ReviveCount > static_cast<float>(Record().RevivedTimes); }

void GameManager::Ready_Enter() {
    Log::Info("Ready_Enter");
    if (_HeadView) _HeadView->GetNode()->SetActive(false);
    if (_UIMgr) _UIMgr->PushUIPanel("MenuPanel");
}

void GameManager::Ready_Exit() {
    mNewMaxSorce = false;  // a run starts from the menu
    if (_HeadView) _HeadView->GetNode()->SetActive(true);
}

void GameManager::LaunchAndShowPlay() {
    mMode->KeepRun();
    _GameEngine->Launch();
    // Comes before LevelText below, because a daily run settles here whether it is practice and
    // its text says so.
    mMode->LevelStarted();
    _UIMgr->PopAllUIPanel();
    _UIMgr->PushUIPanel("FightPanel",
                        FightPanelParam{_GameEngine->LevelCfg, mMode->LevelText(Record().GetCurLevel())});
}

void GameManager::Playing_Enter() {
    Log::Info("Playing_Enter");
    // At the maximum level the win panel takes the place of a launch, so LevelStarted is not
    // called and no play panel is pushed.
    if (_GameEngine->IsMaxLevel()) {
        _UIMgr->PushUIPanel("ResultWinPanel");
        return;
    }
    SetHeadScore(Record().CurSorce, false);
    Log::Info(fmt::format("++++++++++++++++++++++++++CurLevel:{0}", Record().GetCurLevel()));
    LaunchAndShowPlay();
}

void GameManager::QuestionAnswer_Enter() {
    Log::Info("QuestionAnswer_Enter");
    _GameEngine->CreateQuestion();
    if (!_GameEngine->GameQuestion) {
        // Nothing to ask about this play: it counts as answered, without a count-up,
        // rather than asking an old question again.
        Log::Warning("QuestionAnswer_Enter: no question could be built for this level; it counts as answered right");
        ChangeState(EGameState::Win);
        return;
    }
    const auto& question = *_GameEngine->GameQuestion;
    const QuestionKind* kind = QuestionKinds::Find(question.Kind);
    // Three cases fall through to the loss below: an unknown kind, a kind that names no answer
    // panel, and a panel that could not be pushed.
    if (kind && !kind->AnswerPanel.empty() && _UIMgr->PushUIPanel(kind->AnswerPanel)) return;
    // Without its answer screen the question can never be answered nor time out:
    // the player is told and the level is lost, rather than left on the map.
    Log::Error(fmt::format("QuestionAnswer_Enter: the answer screen {0} of this {1} question cannot be shown; "
                           "the level counts as lost",
                           kind && !kind->AnswerPanel.empty() ? kind->AnswerPanel : std::string_view("(none)"),
                           question.TypeName()));
    // Set before the change, since MaybeLose_Enter copies it into the loss panel's parameters.
    LoseReason = ELoseReason::NoAnswerScreen;
    ChangeState(EGameState::MaybeLose);
}

void GameManager::Win_Enter() {
    Log::Info("Win_Enter");
    Model::GameData& data = Record();
    // Keeps the number of the level just won, which the end and milestone checks below need after
    // CurLevel has moved on.
    const int32_t level = data.GetCurLevel();
    Log::Info(fmt::format("Win_Enter curLevel:{0}  toLevel:{1}", level, level + 1));
    data.CurLevel = level + 1;
    // Compared after the step, so it holds the level reached: winning level 4 for the first time
    // stores 5.
    if (data.GetCurLevel() > data.MaxPassedLevel) data.MaxPassedLevel = data.GetCurLevel();
    const int32_t add = _GameEngine->LevelCfg ? _GameEngine->LevelCfg->GetSorce() : 0;
    Log::Info(fmt::format("Win_Enter curSorce:{0}  toSorce:{1}", data.CurSorce, data.CurSorce + add));
    data.CurSorce += add;
    if (data.CurSorce > data.MaxSorce) {
        data.MaxSorce = data.CurSorce;
        mNewMaxSorce = true;
    }
    Save();
    // With five levels, winning the fifth leaves CurLevel at 6 and ends the run. The record is
    // saved by then, and KeepRun below is not reached for a finished run.
    if (level >= _GameEngine->LevelCount()) {
        ChangeState(EGameState::GameOver);
        return;
    }
    mMode->KeepRun();  // the next level, so that a game closed now goes on from there
    auto cfg = _PassedLevelDescData ? _PassedLevelDescData->GetMaxPassedLevelDescCfg(level) : nullptr;
    // A milestone shows only on the level where its range begins, and only if it lies above the
    // last one noticed. The daily record has NoticedMaxLevel at INT32_MAX, so it shows none. The
    // state stays Win while the panel is up; the next level starts on a later request.
    if (cfg && cfg->MinLevel == level && data.NoticedMaxLevel < level) {
        _UIMgr->PushUIPanel("PassedStartLevelPanel", cfg);
        data.NoticedMaxLevel = level;
        Save();
        return;
    }
    ChangeState(EGameState::Playing);
}

void GameManager::MaybeLose_Enter() {
    Log::Info("MaybeLose_Enter");
    // A mode without revives, such as the daily run, goes straight to its own end screen and gets
    // no loss panel.
    if (!mMode->OffersRevive()) return mMode->ShowEnd(*this);
    mMode->KeepLoss(CanRevive());
    _UIMgr->PushUIPanel("ResultLosePanel", ResultLosePanelParam{Record().GetCurLevel(), 1, LoseReason});
}

void GameManager::Lose_Enter() {
    Log::Info("Lose_Enter");
    Model::GameData& data = Record();
    data.CurLevel = data.GetStartLevel();
    // The new run is credited with the levels it skips: a start at level 4 begins with the scores
    // of levels 1 to 3. MaxSorce and MaxPassedLevel are left as they are.
    data.CurSorce = GetTotalSorce(data.GetCurLevel());
    data.RevivedTimes = 0;
    mNewMaxSorce = false;
    mMode->EndRun();
    Save();
}

void GameManager::Lose_Exit() {
    Log::Info("Lose_Exit");
    // Lose_Enter has reset the record without touching the header, which is brought into line
    // here.
    SetHeadScore(Record().CurSorce, false);
}

// The level and score stay as they were, so the lost level is launched again. The revive is
// counted and saved before the launch, so that quitting during the level does not give it back.
void GameManager::Revive_Enter() {
    Log::Info("Revive_Enter");
    Record().RevivedTimes += 1;
    Save();
    LaunchAndShowPlay();
}

void GameManager::Video_Enter() {
    Log::Info("Video_Enter");
    _UIMgr->PopAllUIPanel();
    const auto& question = _GameEngine->GameQuestion;
    const QuestionKind* kind = question ? QuestionKinds::Find(question->Kind) : nullptr;
    if (!kind || kind->VideoPanel.empty() || !_UIMgr->PushUIPanel(kind->VideoPanel)) {
        // A replay without its screen would play on an empty stack with no way out.
        Log::Error(fmt::format("Video_Enter: the replay screen of this {0} question cannot be shown; back to the menu",
                               question ? question->TypeName() : std::string_view("missing")));
        ChangeState(EGameState::Ready);
        return;
    }
    _GameEngine->PlayVideo();
}

void GameManager::Video_Exit() {
    Log::Info("Video_Exit");
    // The replay may have ended by itself or not have started, so it is stopped only while it
    // runs.
    if (_GameEngine->VideoCorutine.IsRunning()) _GameEngine->StopRoutine(_GameEngine->VideoCorutine);
}

void GameManager::GameOver_Enter() {
    Log::Info("GameOver_Enter");
    mMode->ShowEnd(*this);
}

void GameManager::GameOver_Exit() {
    Log::Info("GameOver_Exit");
    mNewMaxSorce = false;
    SetHeadScore(Record().CurSorce, false);
}
