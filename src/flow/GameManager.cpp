// Start-up, the state handlers and the progress record's storage.
#include "flow/GameManager.h"

#include <fmt/format.h>

#include "config/GameDefine.h"
#include "flow/FightPanelParam.h"
#include "flow/GameDataJson.h"
#include "flow/ResultLosePanelParam.h"
#include "config/QuestionKind.h"
#include "platform/core/KeyValueStore.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Records.h"
#include "platform/core/Scene.h"


void GameManager::Awake() { ClaimInstance("GameManager"); }

void GameManager::Start() {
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
    if (!mHasData) Load();  // the menu may have loaded the record already
    SetHeadScore(Data.CurSorce, false);
    GameDefine::Init();
}

void GameManager::Update() {
    if (fsm) fsm->Update();
}

void GameManager::ChangeState(EGameState state) {
    if (!fsm) return;
    const bool had = fsm->HasState();
    const EGameState before = fsm->State();
    if (had && before == state) return;
    fsm->ChangeState(state);
    OnStateChanged.Invoke(before, state);
}

std::string GameManager::GetPassedLevelDesc(int32_t level) const {
    return _PassedLevelDescData ? _PassedLevelDescData->GetDesc(level) : std::string();
}

void GameManager::SetHeadScore(int32_t score, bool animated) {
    if (_HeadView) _HeadView->SetSorce(score, animated);
}

void GameManager::Load() {
    mHasData = true;
    // The record layer says what was wrong with the stored record and keeps a
    // damaged one's text aside; an unreadable one is never written over.
    const RecordLoad load = Records::Load<GameDataJson>(Data);
    switch (load.status) {
        case RecordStatus::Held:
            // Said once: the menu asks for the record again when it opens first.
            if (!mRecordUnreadable) Log::Warning("Load GameData Fail: progress is not saved");
            mRecordUnreadable = true;
            return;
        case RecordStatus::Absent: Log::Info("Load GameData Fail"); return;
        case RecordStatus::Damaged: Log::Info(load.partial ? "Load GameData Succeed" : "Load GameData Fail"); return;
        case RecordStatus::Read: Log::Info("Load GameData Succeed"); return;
    }
}

bool GameManager::Save() {
    if (mDaily) return true;  // the daily parade's record is its own and never stored
    KeyValueStore& store = KeyValueStore::Main();
    if (mRecordUnreadable || store.HeldElsewhere()) return false;
    if (Records::Save<GameDataJson>(Data, store)) {
        mSaveFailed = false;
        return true;
    }
    // Said once until a save goes through again; the store has logged why.
    if (!mSaveFailed) Log::Warning("Save GameData Fail: progress is not saved");
    mSaveFailed = true;
    return false;
}

std::string GameManager::StoreNotice() const {
    if (mSaveFailed) return "进度保存失败";
    switch (KeyValueStore::Main().Problem()) {
        case RecordProblem::HeldElsewhere: return "另一个游戏正在使用存档，本次进度不会保存";
        case RecordProblem::Unreadable: return "存档无法读取，本次进度不会保存";
        case RecordProblem::Damaged: return "存档有损坏，已另存备份";
        case RecordProblem::None: break;
    }
    return {};
}

int32_t GameManager::GetTotalSorce(int32_t level) const {
    if (level < 2 || !_GameEngine) return 0;
    const auto& list = _GameEngine->LevelListData().List;
    const size_t count = std::min(list.size(), static_cast<size_t>(level - 1));
    int32_t sum = 0;
    for (size_t i = 0; i < count; ++i)
        if (list[i]) sum += list[i]->GetSorce();
    return sum;
}

void GameManager::PlaySorce() {
    const int32_t add = _GameEngine && _GameEngine->LevelCfg ? _GameEngine->LevelCfg->GetSorce() : 0;
    SetHeadScore(Data.CurSorce + add, true);
}

bool GameManager::IsSorceCounting() const { return _HeadView && _HeadView->IsCounting(); }

void GameManager::FinishSorceCount() {
    if (_HeadView) _HeadView->FinishCount();
}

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
    _GameEngine->Launch();
    _UIMgr->PopAllUIPanel();
    _UIMgr->PushUIPanel("FightPanel", FightPanelParam{_GameEngine->LevelCfg});
}

void GameManager::Playing_Enter() {
    Log::Info("Playing_Enter");
    if (_GameEngine->IsMaxLevel()) {
        _UIMgr->PushUIPanel("ResultWinPanel");
        return;
    }
    SetHeadScore(Data.CurSorce, false);
    Log::Info(fmt::format("++++++++++++++++++++++++++CurLevel:{0}", Data.GetCurLevel()));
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
    if (kind && !kind->AnswerPanel.empty() && _UIMgr->PushUIPanel(kind->AnswerPanel)) return;
    // Without its answer screen the question can never be answered nor time out:
    // the player is told and the level is lost, rather than left on the map.
    Log::Error(fmt::format("QuestionAnswer_Enter: the answer screen {0} of this {1} question cannot be shown; "
                           "the level counts as lost",
                           kind && !kind->AnswerPanel.empty() ? kind->AnswerPanel : std::string_view("(none)"),
                           question.TypeName()));
    LoseReason = ELoseReason::NoAnswerScreen;
    ChangeState(EGameState::MaybeLose);
}

void GameManager::Win_Enter() {
    Log::Info("Win_Enter");
    const int32_t level = Data.GetCurLevel();
    Log::Info(fmt::format("Win_Enter curLevel:{0}  toLevel:{1}", level, level + 1));
    Data.CurLevel = level + 1;
    if (Data.GetCurLevel() > Data.MaxPassedLevel) Data.MaxPassedLevel = Data.GetCurLevel();
    const int32_t add = _GameEngine->LevelCfg ? _GameEngine->LevelCfg->GetSorce() : 0;
    Log::Info(fmt::format("Win_Enter curSorce:{0}  toSorce:{1}", Data.CurSorce, Data.CurSorce + add));
    Data.CurSorce += add;
    if (Data.CurSorce > Data.MaxSorce) {
        Data.MaxSorce = Data.CurSorce;
        mNewMaxSorce = true;
    }
    Save();
    if (level >= _GameEngine->LevelCount()) {
        ChangeState(EGameState::GameOver);
        return;
    }
    auto cfg = _PassedLevelDescData ? _PassedLevelDescData->GetMaxPassedLevelDescCfg(level) : nullptr;
    if (cfg && cfg->MinLevel == level && Data.NoticedMaxLevel < level) {
        _UIMgr->PushUIPanel("PassedStartLevelPanel", cfg);
        Data.NoticedMaxLevel = level;
        Save();
        return;
    }
    ChangeState(EGameState::Playing);
}

void GameManager::MaybeLose_Enter() {
    Log::Info("MaybeLose_Enter");
    if (mDaily) return FinishDaily();
    _UIMgr->PushUIPanel("ResultLosePanel", ResultLosePanelParam{Data.GetCurLevel(), 1, LoseReason});
}

void GameManager::Lose_Enter() {
    Log::Info("Lose_Enter");
    Data.CurLevel = Data.GetStartLevel();
    Data.CurSorce = GetTotalSorce(Data.GetCurLevel());
    Data.RevivedTimes = 0;
    mNewMaxSorce = false;
    Save();
}

void GameManager::Lose_Exit() {
    Log::Info("Lose_Exit");
    SetHeadScore(Data.CurSorce, false);
}

void GameManager::Revive_Enter() {
    Log::Info("Revive_Enter");
    Data.RevivedTimes += 1;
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
    if (_GameEngine->VideoCorutine.IsRunning()) _GameEngine->StopRoutine(_GameEngine->VideoCorutine);
}

void GameManager::GameOver_Enter() {
    Log::Info("GameOver_Enter");
    if (mDaily) return FinishDaily();
    _UIMgr->PushUIPanel("ResultWinPanel");
    Data.CurLevel = Data.GetStartLevel();
    Data.CurSorce = GetTotalSorce(Data.GetCurLevel());
    Data.RevivedTimes = 0;
    Save();
}

void GameManager::GameOver_Exit() {
    Log::Info("GameOver_Exit");
    mNewMaxSorce = false;
    SetHeadScore(Data.CurSorce, false);
}
