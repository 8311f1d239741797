// The play engine: one per main scene. Launch prepares a level play (draws the
// question kind and the animal kinds) and starts the routine that raises the
// play's commands through OnGameEngineEvent; CreateQuestion builds the question
// from what the play recorded; PlayVideo raises the recorded commands again with
// their recorded spacing. It reads the current level from its GameEngineHost.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "config/LevelListData.h"
#include "engine/GameEngineHost.h"
#include "model/Animal.h"
#include "model/Food.h"
#include "model/GameCommand.h"
#include "platform/core/Component.h"
#include "engine/Shuffle.h"
#include "platform/core/Event.h"
#include "platform/core/Random.h"
#include "question/QuestionBase.h"

class GameEngine : public Component {
public:
    using AnimalPtr = Model::Animal::AnimalPtr;
    using FoodPtr = Model::Food::FoodPtr;
    using EAnimalType = Model::Animal::EAnimalType;
    using FoodAndAnimal = std::pair<FoodPtr, AnimalPtr>;

    // Every command of a level play and of a replay, the same objects each time.
    Event<const Command::GameCommandPtr&> OnGameEngineEvent;
    // The authored level lists, in order; joined into one sequence on first use.
    std::vector<LevelListDataPtr> _LevelListDataList;

    // The question configuration drawn for the current play, or null.
    QuestionCfgPtr QuestionCfg;
    // The configuration of the current level (null before the first launch).
    LevelCfgPtr LevelCfg;
    // The animal kinds drawn for the current play: distinct, in drawing order.
    std::vector<EAnimalType> CurRandomAnimalTypeList;
    // Level index of the play that the recording holds.
    int32_t VideoLevelIdx = 0;
    // The replay routine last started; empty until the first replay.
    RoutineHandle VideoCorutine;
    // The question built at the end of the last play; null when none could be built.
    Model::Question::QuestionPtr GameQuestion;

    // The flow that gives the current level and takes the end of the play; not owned.
    void SetHost(GameEngineHost* host) { mHost = host; }
    GameEngineHost* Host() const { return mHost; }

    // Replaces the level lists; the joined sequence is built again on next use.
    void SetLevelLists(std::vector<LevelListDataPtr> lists) {
        _LevelListDataList = std::move(lists);
        mLevelListData = nullptr;
    }
    // The levels being played: the host's when it plays others, else the level lists joined.
    const ::LevelListData& LevelListData() const;
    // The level lists joined, whatever the host plays.
    const ::LevelListData& AuthoredLevels() const;
    int32_t LevelCount() const { return static_cast<int32_t>(LevelListData().List.size()); }
    // 0-based index of the current level: the host's current level minus 1, at least 0.
    int32_t LevelIdx() const;
    bool IsMaxLevel() const { return LevelIdx() >= LevelCount(); }
    const std::vector<AnimalPtr>& AnimalList() const { return mAnimalList; }

    // What the play recorded so far, for the screens and tests.
    const std::vector<Command::GameCommandPtr>& VideoCmdList() const { return mVideoCmdList; }
    const std::vector<FoodPtr>& FoodList() const { return mFoodList; }
    const std::vector<FoodAndAnimal>& FoodAndAnimalList() const { return mFoodAndAnimalList; }
    int32_t CurAnimalCnt() const { return mCurAnimalCnt; }
    bool IsPlaying() const { return mPlayRoutine.IsRunning(); }
    // Ends the play (or replay) in progress: no command of it is raised again.
    void StopPlay();

    // The question configuration Launch would draw for the current level now,
    // drawn on a copy of the random source so that Launch still takes the same
    // draw; null past the level list or for a level with none.
    QuestionCfgPtr NextQuestionCfg() const;
    // Prepares the current level's play and starts it; the first command comes next frame.
    void Launch();
    // The play sequencing routine, not started.
    Routine LaunchCoroutine();

    // Builds GameQuestion from QuestionCfg and the recording; leaves it null when
    // no question can be built (no configuration drawn, or no food to ask about).
    void CreateQuestion();
    // An animal touched a food item on the map.
    void OnAnimalFoodTrigger(FoodPtr food, AnimalPtr animal);

    void AddVideoCmd(Command::GameCommandPtr cmd) { mVideoCmdList.push_back(std::move(cmd)); }
    // Starts a replay of the recording (stopping one still running) and keeps its handle.
    void PlayVideo();
    void StopVideo();
    // The replay routine, not started.
    Routine PlayVideoCoroutine();

    // Draws.
    static QuestionCfgPtr RandomQuestionCfg(const std::vector<QuestionCfgPtr>& questionList);
    // Up to `needCnt` distinct kinds without replacement, never more than `list` holds.
    static std::vector<EAnimalType> GetRandomAnimalTypeList(const std::vector<EAnimalType>& list, int32_t needCnt);
    // One entry at random; None (without drawing) for an empty list.
    static EAnimalType GetRandomAnimalType(const std::vector<EAnimalType>& list);
    static bool GetRandomBool() { return Random::Range(0, 2) == 0; }
    // Forward Fisher-Yates: a shuffled copy; `list` is left as it was.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& list) {
        return Shuffled(list);
    }

private:
    void Reset();
    void Emit(Command::GameCommandPtr cmd);
    void PlaceFood(const ::LevelCfg& level);
    void CreateNextAnimal(const ::LevelCfg& level, bool levelIsWithFood);
    Model::Question::QuestionPtr BuildQuestion();

    GameEngineHost* mHost = nullptr;
    mutable LevelListDataPtr mLevelListData;
    std::vector<std::string> mCurBeginList;
    std::vector<std::string> mCurEndList;
    std::vector<AnimalPtr> mAnimalList;
    int32_t mCurAnimalCnt = 0;
    std::vector<Command::GameCommandPtr> mVideoCmdList;
    std::vector<FoodAndAnimal> mFoodAndAnimalList;
    std::vector<FoodPtr> mFoodList;
    RoutineHandle mPlayRoutine;
};
