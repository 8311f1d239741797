// The one object that drives the game from screen to screen: it owns the game
// state machine, launches levels through the play engine and pushes and pops
// the screens. What differs between the ways of playing (the record, the
// levels, the seed, the end screen) it asks of the run mode it plays: the main
// game, or a daily parade while one runs. It is the engine's host: the engine
// reads the current level and the levels played from it and hands the end of a
// play back to it.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "config/PassedLevelDescData.h"
#include "engine/GameEngine.h"
#include "engine/GameEngineHost.h"
#include "flow/DailyRun.h"
#include "flow/MainRun.h"
#include "flow/EGameState.h"
#include "flow/ELoseReason.h"
#include "flow/GameData.h"
#include "flow/ScoreHeader.h"
#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "platform/core/Event.h"
#include "platform/core/StateMachine.h"
#include "panels/UIManager.h"


class GameManager : public Component, public GameEngineHost, public Singleton<GameManager> {
public:
    EasyUIManager::UIManager* _UIMgr = nullptr;
    ::GameEngine* _GameEngine = nullptr;
    ScoreHeader* _HeadView = nullptr;
    PassedLevelDescDataPtr _PassedLevelDescData;

    // The mode being played, and its record.
    RunMode& Mode() { return *mMode; }
    const RunMode& Mode() const { return *mMode; }
    Model::GameData& Record() { return mMode->Record(); }
    const Model::GameData& Record() const { return mMode->Record(); }
    // Why the level being played was lost; the answer screens set it before they
    // ask for MaybeLose, and the loss screen shows it.
    ELoseReason LoseReason = ELoseReason::WrongAnswer;

    // Raised after a change has run completely (nested changes included), with
    // the state before it and the state asked for; an ignored request raises nothing.
    Event<EGameState, EGameState> OnStateChanged;
    // Raised by the answer screen in the frame it takes the answer: a commit,
    // with what the player chose in its chosen form (ChosenForm, from the
    // question and the player's input), or the time-out, with null.
    Event<const nlohmann::json&> OnAnswered;
    // Asked before a level starts (a request for Playing or Revive): true holds
    // the request back, for the gate to make again once the player has gone
    // past what it shows first (the intro cards). Unset: levels start at once.
    std::function<bool(EGameState)> StartGate;

    EasyUIManager::UIManager* UIManager() const { return _UIMgr; }
    ::GameEngine* GameEngine() const { return _GameEngine; }
    const PassedLevelDescDataPtr& PassedLevelDescData() const { return _PassedLevelDescData; }

    void ChangeState(EGameState state);
    EGameState GetState() const { return fsm ? fsm->State() : EGameState::Ready; }
    std::string GetPassedLevelDesc(int32_t level) const;

    // Reads the main game's stored progress record.
    void Load() { mMain.Load(); }
    // False until the first Load(): the first menu is pushed before the manager
    // loads the record, and then loads it itself.
    bool HasData() const { return mMain.Store().Loaded(); }
    // Keeps the record where the mode being played keeps it; false when it was not written.
    bool Save() { return mMode->Save(); }
    // What the progress store has to tell the player; else empty.
    std::string StoreNotice() const { return mMain.Store().Notice(); }
    // The scores of levels 1 to level - 1; past the end of the list, of the whole list.
    int32_t GetTotalSorce(int32_t level) const;
    // Counts the score header up to the score with the current level's added.
    void PlaySorce();
    // Whether the score header is counting, and ending that count at once.
    bool IsSorceCounting() const;
    void FinishSorceCount();
    // True when the run being played (or just ended) has raised the best score.
    bool IsNewMaxSorce() const { return mNewMaxSorce; }

    // GameEngineHost
    int32_t GetCurLevel() const override { return Record().GetCurLevel(); }
    const LevelListData* PlayedLevels() const override { return mMode->Levels(); }
    void RequestQuestionAnswer() override { ChangeState(EGameState::QuestionAnswer); }

    void Awake() override;
    void Start() override;
    void Update() override;

    // Takes up the main game's run left in progress when the game was last closed
    // (or left for the menu from the pause card): its level, score, revives and
    // start level go back into the record. False when there is none (or a daily
    // parade is being played); the caller then asks for Playing.
    bool ResumeRun();
    // Whether the loss screen offers a revive: the run has used fewer than GameDefine::ReviveCount.
    bool CanRevive() const;

    // The daily parade: played as a mode of its own in place of the main game,
    // whose record and stored progress stay as they were; the main game is taken
    // up again when it ends.
    void StartDaily(const DailyParade& parade);
    void EndDaily();
    bool InDaily() const { return mDaily != nullptr; }
    const DailyRun* Daily() const { return mDaily.get(); }

    void Ready_Enter();
    void Ready_Exit();
    void Playing_Enter();
    void QuestionAnswer_Enter();
    void Win_Enter();
    void GameOver_Enter();
    void GameOver_Exit();
    void MaybeLose_Enter();
    void Lose_Enter();
    void Lose_Exit();
    void Revive_Enter();
    void Video_Enter();
    void Video_Exit();

private:
    void LaunchAndShowPlay();
    void SetHeadScore(int32_t score, bool animated);

    std::unique_ptr<StateMachine<EGameState, GameManager>> fsm;
    MainRun mMain;
    std::unique_ptr<DailyRun> mDaily;
    RunMode* mMode = &mMain;
    bool mNewMaxSorce = false;
};
