// The play engine: level sequence, launch and draws, the play sequencing routine,
// question creation with the food pickups, and the replay.
#include "engine/GameEngine.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

#include "config/GameDefine.h"
#include "content/QuestionKind.h"
#include "model/CreateAnimalGameCommand.h"
#include "model/CreateFoodGameCommand.h"
#include "model/FinishPlayGameCommand.h"
#include "model/StartPlayGameCommand.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

using Model::Animal::Animal;
using Model::Food::EFoodType;
using Model::Food::Food;

namespace {
constexpr int64_t kReplaySlackTicks = 20;  // 2 microseconds in wall-clock ticks
}

const LevelListData& GameEngine::LevelListData() const {
    if (const ::LevelListData* played = mHost ? mHost->PlayedLevels() : nullptr) return *played;
    return AuthoredLevels();
}

const LevelListData& GameEngine::AuthoredLevels() const {
    if (!mLevelListData) {
        mLevelListData = std::make_shared<::LevelListData>();
        for (const auto& list : _LevelListDataList)
            if (list)
                for (const auto& level : list->List)
                    if (level) mLevelListData->List.push_back(level);
    }
    return *mLevelListData;
}

int32_t GameEngine::LevelIdx() const { return std::max(0, (mHost ? mHost->GetCurLevel() : 1) - 1); }

void GameEngine::Reset() {
    VideoLevelIdx = LevelIdx();
    mAnimalList.clear();
    mCurBeginList.clear();
    mCurEndList.clear();
    mVideoCmdList.clear();
    mCurAnimalCnt = 0;
    mFoodList.clear();
    mFoodAndAnimalList.clear();
}

void GameEngine::Launch() {
    // A play or replay still running would keep raising into the new play.
    StopPlay();
    Reset();
    const int32_t idx = LevelIdx();
    if (idx >= LevelCount()) {
        Log::Warning(fmt::format("GameEngine.Launch: level {} is beyond the {} configured levels", idx + 1, LevelCount()));
        LevelCfg = nullptr;
        QuestionCfg = nullptr;
        CurRandomAnimalTypeList.clear();
        return;
    }
    LevelCfg = LevelListData().List[static_cast<size_t>(idx)];
    QuestionCfg = RandomQuestionCfg(LevelCfg->QuestionCfgList);
    CurRandomAnimalTypeList =
        GetRandomAnimalTypeList({EAnimalType::Rabbit, EAnimalType::Panda, EAnimalType::Dog}, LevelCfg->AnimalTypeCount);
    mPlayRoutine = StartRoutine(LaunchCoroutine());
}

QuestionCfgPtr GameEngine::NextQuestionCfg() const {
    const int32_t idx = LevelIdx();
    if (idx >= LevelCount()) return nullptr;
    const LevelCfgPtr& level = LevelListData().List[static_cast<size_t>(idx)];
    if (!level) return nullptr;
    // The question's draw is the first one Launch makes.
    std::unique_ptr<RandomSource> real = Random::Install(Random::Source().Clone());
    QuestionCfgPtr cfg = RandomQuestionCfg(level->QuestionCfgList);
    Random::Install(std::move(real));
    return cfg;
}

void GameEngine::StopPlay() {
    mPlayRoutine.Stop();
    VideoCorutine.Stop();
}

QuestionCfgPtr GameEngine::RandomQuestionCfg(const std::vector<QuestionCfgPtr>& questionList) {
    if (questionList.empty()) return nullptr;
    int64_t total = 0;  // wide, so that absurd weights cannot overflow
    for (const auto& cfg : questionList)
        if (cfg) total += cfg->Percent;
    const int r = Random::Range(0, static_cast<int>(std::clamp<int64_t>(total, std::numeric_limits<int>::min(),
                                                                        std::numeric_limits<int>::max())));
    int64_t sum = 0;
    for (const auto& cfg : questionList) {
        if (!cfg) continue;
        sum += cfg->Percent;
        if (sum > r) return cfg;
    }
    return nullptr;
}

std::vector<GameEngine::EAnimalType> GameEngine::GetRandomAnimalTypeList(const std::vector<EAnimalType>& list,
                                                                          int32_t needCnt) {
    std::vector<EAnimalType> pool = list;
    std::vector<EAnimalType> result;
    for (int32_t i = 0; i < needCnt && !pool.empty(); ++i) {
        const int k = Random::Range(0, static_cast<int>(pool.size()));
        result.push_back(pool[static_cast<size_t>(k)]);
        pool.erase(pool.begin() + k);
    }
    return result;
}

GameEngine::EAnimalType GameEngine::GetRandomAnimalType(const std::vector<EAnimalType>& list) {
    if (list.empty()) return EAnimalType::None;
    return list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

void GameEngine::Emit(Command::GameCommandPtr cmd) {
    mVideoCmdList.push_back(cmd);
    OnGameEngineEvent.Invoke(cmd);
}

Routine GameEngine::LaunchCoroutine() {
    const LevelCfgPtr level = LevelCfg;  // the level of this play, even if the property is replaced
    if (!level) co_return;
    float beforeDuration = GameDefine::ENGINE_BEFORE_FRESH_ANIMAL_DURATION;
    if (level->IsHelpStr) beforeDuration = GameDefine::HELP_DURATION + GameDefine::ENGINE_BEFORE_FRESH_ANIMAL_DURATION;
    co_await NextFrame{};

    // The opening wait is taken in whole seconds, the value the command announces.
    const auto duration = static_cast<int32_t>(beforeDuration);
    Emit(std::make_shared<Command::StartPlayGameCommand>(duration));
    co_await WaitSeconds{static_cast<float>(duration)};

    PlaceFood(*level);
    const bool levelIsWithFood = level->IsWithFood();
    do {
        CreateNextAnimal(*level, levelIsWithFood);
        co_await WaitSeconds{GameDefine::AnimalRefreshInterval};
        ++mCurAnimalCnt;
    } while (mCurAnimalCnt < level->TotalCount);

    // With the spacing wait above, the last animal has walked its whole way.
    co_await WaitSeconds{GameDefine::AnimalMoveDuration - GameDefine::AnimalRefreshInterval};
    Emit(std::make_shared<Command::FinishPlayGameCommand>());
    if (mHost) mHost->RequestQuestionAnswer();
}

void GameEngine::PlaceFood(const ::LevelCfg& level) {
    const int32_t n = level.GetFoodTypeCount();
    if (n < 1) return;
    const auto points = Shuffle(level.FoodPosList.Names());
    const auto kinds = Shuffle(std::vector<EFoodType>{EFoodType::Food_Rabbit, EFoodType::Food_Panda, EFoodType::Food_Dog});
    // Never more food than there are points or kinds.
    const size_t count = std::min({static_cast<size_t>(n), points.size(), kinds.size()});
    for (size_t i = 0; i < count; ++i) {
        auto food = std::make_shared<Food>(kinds[i]);
        mFoodList.push_back(food);
        Emit(std::make_shared<Command::CreateFoodGameCommand>(food, points[i]));
    }
}

void GameEngine::CreateNextAnimal(const ::LevelCfg& level, bool levelIsWithFood) {
    if (mCurBeginList.empty()) mCurBeginList = Shuffle(level.BeginPosList.Names());
    if (mCurEndList.empty()) mCurEndList = Shuffle(level.EndPosList.Names());
    // A level without start or end points or without a drawn kind shows no animal.
    if (mCurBeginList.empty() || mCurEndList.empty() || CurRandomAnimalTypeList.empty()) return;
    std::string begin = mCurBeginList.front();
    std::string end = mCurEndList.front();
    mCurBeginList.erase(mCurBeginList.begin());
    mCurEndList.erase(mCurEndList.begin());

    bool withFood = false;
    if (levelIsWithFood) withFood = GetRandomBool();
    auto animal = std::make_shared<Animal>();
    animal->Type = GetRandomAnimalType(CurRandomAnimalTypeList);
    animal->IsWithFood = withFood;
    Emit(std::make_shared<Command::CreateAnimalGameCommand>(animal, std::move(begin), std::move(end)));
    mAnimalList.push_back(animal);
}

void GameEngine::CreateQuestion() { GameQuestion = BuildQuestion(); }

Model::Question::QuestionPtr GameEngine::BuildQuestion() {
    if (!QuestionCfg) return nullptr;
    return QuestionKinds::Build(*QuestionCfg, PlayRecord{mAnimalList, mVideoCmdList, mFoodList, mFoodAndAnimalList});
}

void GameEngine::OnAnimalFoodTrigger(FoodPtr food, AnimalPtr animal) {
    mFoodAndAnimalList.emplace_back(std::move(food), std::move(animal));
}

void GameEngine::PlayVideo() {
    VideoCorutine.Stop();  // two replays at once would raise every command twice
    VideoCorutine = StartRoutine(PlayVideoCoroutine());
}

void GameEngine::StopVideo() { VideoCorutine.Stop(); }

Routine GameEngine::PlayVideoCoroutine() {
    // The pass runs over the recording as it was when the replay began.
    const std::vector<Command::GameCommandPtr> commands = mVideoCmdList;
    int64_t previousStamp = 0;
    for (size_t idx = 0; idx < commands.size(); ++idx) {
        Command::GameCommandPtr cmd = commands[idx];
        if (idx == 0) {
            co_await NextFrame{};
        } else {
            // A recorded gap spans whole frames, whose lengths on a fixed step differ by up to
            // a microsecond from one start to another: a little slack keeps the frame count.
            const double seconds = static_cast<double>(cmd->DateTime - previousStamp - kReplaySlackTicks) / 1e7;
            co_await WaitSeconds{static_cast<float>(seconds)};
        }
        previousStamp = cmd->DateTime;
        OnGameEngineEvent.Invoke(cmd);
    }
}
