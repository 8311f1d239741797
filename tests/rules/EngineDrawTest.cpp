// The engine's draws with a scripted source (exact boundaries and orders) and
// with a seeded one (distributions), and the joined level sequence.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "config/PathQuestionCfg.h"
#include "config/StatQuestionCfg.h"
#include "platform/core/Log.h"
#include "rules/EngineFixture.h"

using namespace rules_test;
using Model::Animal::EAnimalType;

// Weights 50, 0 and 50 add up to 100: a owns draws 0 to 49, b owns none, and c owns 50 to 99. A
// draw of 50 is no longer below a's sum of 50, and b adds nothing to it, so it falls to c.
TEST(RandomQuestionCfg, EachEntryOwnsTheDrawsFromItsRunningSum) {
    QuestionCfgPtr a = Question<StatQuestionCfg>(50), b = Question<PathQuestionCfg>(0), c = Question<StatQuestionCfg>(50);
    const std::vector<QuestionCfgPtr> list{a, b, c};
    struct Case {
        int r;
        QuestionCfgPtr expected;
    };
    for (Case k : {Case{0, a}, Case{49, a}, Case{50, c}, Case{99, c}}) {
        RandomScope scope(std::make_unique<ScriptedRandom>(std::initializer_list<int>{k.r}));
        // Pointers are compared, which tells a from c although both have the same type and weight.
        EXPECT_EQ(GameEngine::RandomQuestionCfg(list), k.expected) << "r = " << k.r;
    }
}

TEST(RandomQuestionCfg, NoneForAnEmptyListOrAllWeightsZero) {
    RandomScope scope(std::make_unique<SeededRandom>(3));
    EXPECT_EQ(GameEngine::RandomQuestionCfg({}), nullptr);
    // With a total of zero there is no range to draw from, so the answer is null, as for an empty
    // list; callers have to expect it.
    EXPECT_EQ(GameEngine::RandomQuestionCfg({Question<StatQuestionCfg>(0), Question<PathQuestionCfg>(0)}), nullptr);
    auto only = Question<PathQuestionCfg>(1);
    // A total weight of 1 leaves 0 as the only possible draw, so the question must come up every
    // time.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(GameEngine::RandomQuestionCfg({only}), only);
}

TEST(RandomQuestionCfg, DrawsInProportionToTheWeights) {
    RandomScope scope(std::make_unique<SeededRandom>(11));
    QuestionCfgPtr a = Question<StatQuestionCfg>(25), b = Question<PathQuestionCfg>(75);
    int countA = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) countA += GameEngine::RandomQuestionCfg({a, b}) == a;
    // One standard error at 20000 draws is about 0.003, so 0.02 leaves ample room for chance while
    // still catching a wrong weighting.
    EXPECT_NEAR(countA / double(n), 0.25, 0.02);
}

TEST(AnimalKindDraw, DistinctKindsInDrawingOrderWithoutChangingTheList) {
    const std::vector<EAnimalType> kinds{EAnimalType::Rabbit, EAnimalType::Panda, EAnimalType::Dog};
    // Each number is an index into the kinds still left: 2 of Rabbit, Panda, Dog takes Dog, 0 of
    // Rabbit, Panda takes Rabbit, and 0 takes the remaining Panda.
    RandomScope scope(std::make_unique<ScriptedRandom>(std::initializer_list<int>{2, 0, 0}));
    EXPECT_EQ(GameEngine::GetRandomAnimalTypeList(kinds, 3),
              (std::vector<EAnimalType>{EAnimalType::Dog, EAnimalType::Rabbit, EAnimalType::Panda}));
    EXPECT_EQ(kinds.size(), 3u);
}

TEST(AnimalKindDraw, NeverMoreKindsThanThereAreAndNoneForACountBelowOne) {
    const std::vector<EAnimalType> kinds{EAnimalType::Rabbit, EAnimalType::Panda, EAnimalType::Dog};
    RandomScope scope(std::make_unique<SeededRandom>(5));
    auto many = GameEngine::GetRandomAnimalTypeList(kinds, 5);
    ASSERT_EQ(many.size(), 3u);
    // The set drops repeats, so a size of 3 shows that the kinds are all different.
    EXPECT_EQ(std::set<EAnimalType>(many.begin(), many.end()).size(), 3u);
    EXPECT_TRUE(GameEngine::GetRandomAnimalTypeList(kinds, 0).empty());
    EXPECT_TRUE(GameEngine::GetRandomAnimalTypeList(kinds, -2).empty());
    EXPECT_EQ(GameEngine::GetRandomAnimalType({}), EAnimalType::None);
}

TEST(AnimalKindDraw, OneKindIsEachKindAThirdOfTheTime) {
    RandomScope scope(std::make_unique<SeededRandom>(8));
    std::map<EAnimalType, int> seen;
    const int n = 9000;
    for (int i = 0; i < n; ++i)
        ++seen[GameEngine::GetRandomAnimalTypeList({EAnimalType::Rabbit, EAnimalType::Panda, EAnimalType::Dog}, 1)[0]];
    for (auto [kind, count] : seen) EXPECT_NEAR(count / double(n), 1.0 / 3, 0.02);
    // The loop above sees only kinds that came up at least once; the size shows that none of the
    // three is absent.
    EXPECT_EQ(seen.size(), 3u);
}

TEST(Shuffle, ForwardFisherYatesSwapsEachPlaceWithADrawFromItselfOn) {
    // i = 0 draws 2 (swap a, c), i = 1 draws 1 (stay), i = 2 draws 3 (swap with d), i = 3 draws 3.
    RandomScope scope(std::make_unique<ScriptedRandom>(std::initializer_list<int>{2, 1, 3, 3}));
    const std::vector<std::string> list{"a", "b", "c", "d"};
    // The list goes from a b c d to c b a d, stays so, and ends as c b d a. The script gives
    // places in the whole list, not distances from i, which is why 1 at i = 1 means no move.
    EXPECT_EQ(GameEngine::Shuffle(list), (std::vector<std::string>{"c", "b", "d", "a"}));
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST(Shuffle, EmptyAndSingleLists) {
    RandomScope scope(std::make_unique<SeededRandom>(1));
    EXPECT_TRUE(GameEngine::Shuffle(std::vector<int>{}).empty());
    EXPECT_EQ(GameEngine::Shuffle(std::vector<int>{7}), std::vector<int>{7});
}

TEST(Shuffle, EveryOrderIsEquallyLikely) {
    RandomScope scope(std::make_unique<SeededRandom>(21));
    std::map<std::vector<int>, int> seen;
    const int n = 12000;
    for (int i = 0; i < n; ++i) ++seen[GameEngine::Shuffle(std::vector<int>{1, 2, 3})];
    ASSERT_EQ(seen.size(), 6u);
    // Each of the 3! = 6 orders is expected 2000 times in 12000, and the tolerance allows 180
    // either way.
    for (const auto& [order, count] : seen) EXPECT_NEAR(count / double(n), 1.0 / 6, 0.015);
}

TEST(RandomBool, TrueForADrawOfZero) {
    RandomScope scope(std::make_unique<ScriptedRandom>(std::initializer_list<int>{0, 1}));
    EXPECT_TRUE(GameEngine::GetRandomBool());
    EXPECT_FALSE(GameEngine::GetRandomBool());
}

class LevelSequence : public EngineTest {};

TEST_F(LevelSequence, ListsAreJoinedInOrderAndTheCurrentLevelCountsFromOne) {
    std::vector<LevelCfgPtr> levels;
    // The split below falls after the third of these levels, so index 3 is the first entry of the
    // second list.
    for (int i = 0; i < 7; ++i) levels.push_back(Level([i](LevelCfg& l) { l.TotalCount = i + 1; }));
    auto first = std::make_shared<LevelListData>(), second = std::make_shared<LevelListData>();
    first->List.assign(levels.begin(), levels.begin() + 3);
    second->List.assign(levels.begin() + 3, levels.end());
    engine->_LevelListDataList = {first, second};

    EXPECT_EQ(engine->LevelCount(), 7);
    // A current level of 0 gives the first level just as 1 does, instead of an index of -1.
    for (int cur : {0, 1}) {
        host.curLevel = cur;
        EXPECT_EQ(engine->LevelIdx(), 0);
    }
    host.curLevel = 4;
    EXPECT_EQ(engine->LevelIdx(), 3);
    EXPECT_FALSE(engine->IsMaxLevel());
    engine->Launch();
    EXPECT_EQ(engine->LevelCfg, levels[3]);  // the first level of the second list
    EXPECT_EQ(engine->VideoLevelIdx, 3);
    // 8 is one past the seven levels; that, not an ordinary level such as 4, makes IsMaxLevel
    // true.
    host.curLevel = 8;
    EXPECT_TRUE(engine->IsMaxLevel());
}

TEST_F(LevelSequence, LaunchingPastTheLastLevelStartsNoPlay) {
    UseLevels({Level()});
    host.curLevel = 2;
    // The capture has to exist before Launch, which writes the line looked for.
    LogCapture log;
    engine->Launch();
    EXPECT_EQ(engine->LevelCfg, nullptr);
    EXPECT_TRUE(log.Contains("GameEngine.Launch: level 2 is beyond the 1 configured levels"));
    // Running 600 frames gives anything scheduled by Launch the chance to show itself before the
    // checks that nothing was raised or requested.
    harness.StepFrames(600);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(host.requests, 0);
}

TEST_F(LevelSequence, LaunchDrawsTheQuestionThenTheKinds) {
    QuestionCfgPtr stat = Question<StatQuestionCfg>(30), path = Question<PathQuestionCfg>(70);
    // Weights 30 and 70 give the route draws 30 to 99, so the scripted 30 is the lowest that picks
    // it.
    UseLevels({Level([&](LevelCfg& l) {
        l.QuestionCfgList = {stat, path};
        l.AnimalTypeCount = 2;
    })});
    // Question draw 30 (the route), then kinds from Rabbit, Panda, Dog: index 1 (Panda), then 1 of the rest (Dog).
    RandomScope scope(std::make_unique<ScriptedRandom>(std::initializer_list<int>{30, 1, 1}));
    // Both draws read from one script, so a Launch that drew the kinds first would take 30 as an
    // index into three kinds.
    engine->Launch();
    EXPECT_EQ(engine->QuestionCfg, path);
    EXPECT_EQ(engine->CurRandomAnimalTypeList, (std::vector<EAnimalType>{EAnimalType::Panda, EAnimalType::Dog}));
}
