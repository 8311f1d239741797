// The play sequencing routine frame by frame on the 60 fps harness: the opening
// wait in whole seconds, food and the first animal in one frame, spacing by the
// live interval, the finish when the last animal arrives, the bags of points,
// food placement, and levels that break the authoring rules.
#include <gtest/gtest.h>

#include <set>

#include "config/PathQuestionCfg.h"
#include "config/StatQuestionCfg.h"
#include "config/StatStartWithFoodQuestionCfg.h"
#include "config/WhoGetFoodQuestionCfg.h"
#include "rules/EngineFixture.h"

using namespace rules_test;
using Command::ECmdHead;
using Model::Animal::EAnimalType;

namespace {
// Keeps list order and repeats, so two foods raised in frame 2 come out as {2, 2} and a whole
// schedule can be compared in one assertion.
std::vector<int64_t> Frames(const std::vector<Raised>& list) {
    std::vector<int64_t> out;
    for (const auto& r : list) out.push_back(r.frame);
    return out;
}
QuestionCfgPtr FoodWinner(int count) {
    auto q = Question<WhoGetFoodQuestionCfg>();
    q->FoodTypeCount = count;
    return q;
}
}  // namespace

class PlayTimeline : public EngineTest {
protected:
    // The fixed seed makes shuffles and draws repeat from run to run. A test that needs exact
    // draws puts its own scope on top, as ExactDrawOrderOfAPlay does.
    RandomScope random{std::make_unique<SeededRandom>(42)};
};

TEST_F(PlayTimeline, DefaultLevelWithoutHelpText) {
    UseLevels({Level([](LevelCfg& l) { l.QuestionCfgList = {Question<StatQuestionCfg>(), FoodWinner(2)}; })});
    engine->Launch();  // frame 0
    EXPECT_TRUE(raised.empty()) << "the first command comes after Launch has returned";
    harness.StepFrame();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].frame, 1);
    // Without help text the opening wait is 0 s, which is why food and the first animal can follow
    // in frame 2.
    EXPECT_EQ(raised[0].cmd->BodyAs<Command::StartPlayGameCommand::Body>()->Duration, 0);

    // The host request marks the end of a play. The cap of 2000 frames turns a play that never
    // ends into a failed assertion instead of an endless loop.
    ASSERT_TRUE(harness.StepUntil([&] { return host.requests > 0; }, 2000));
    // Food and the first animal one frame after StartPlay, every food before that animal.
    ASSERT_GE(raised.size(), 4u);
    EXPECT_EQ(raised[1].cmd->Head, ECmdHead::CreateFood);
    EXPECT_EQ(raised[2].cmd->Head, ECmdHead::CreateFood);
    EXPECT_EQ(raised[3].cmd->Head, ECmdHead::CreateAnimal);
    EXPECT_EQ(Frames(OfHead(ECmdHead::CreateFood)), (std::vector<int64_t>{2, 2}));
    // At 60 fps the 1 s interval is 60 frames, so five animals arrive at 2, 62, 122, 182 and 242.
    // The finish comes 300 frames after the last one, at 542.
    EXPECT_EQ(Frames(OfHead(ECmdHead::CreateAnimal)), (std::vector<int64_t>{2, 62, 122, 182, 242}));
    // 9 s after the first animal's frame: 4 more animals 1 s apart, then a 5 s walk.
    EXPECT_EQ(Frames(OfHead(ECmdHead::FinishPlay)), std::vector<int64_t>{542});
    EXPECT_EQ(raised.back().cmd->Head, ECmdHead::FinishPlay);
    EXPECT_EQ(host.requests, 1);
    EXPECT_FALSE(engine->IsPlaying());

    EXPECT_EQ(engine->VideoCmdList().size(), raised.size());
    // These are pointer comparisons: the engine's record must hold the very command objects that
    // were raised, in the order they were raised.
    for (size_t i = 0; i < raised.size(); ++i) EXPECT_EQ(engine->VideoCmdList()[i], raised[i].cmd);
    ASSERT_EQ(engine->AnimalList().size(), 5u);
    EXPECT_EQ(engine->CurAnimalCnt(), 5);
    EXPECT_EQ(engine->FoodList().size(), 2u);
}

TEST_F(PlayTimeline, HelpTextOpensWithTwoWholeSeconds) {
    UseLevels({Level([](LevelCfg& l) {
        l.IsHelpStr = true;
        l.TotalCount = 2;
        l.QuestionCfgList = {Question<StatQuestionCfg>()};
    })});
    engine->Launch();
    ASSERT_TRUE(harness.StepUntil([&] { return host.requests > 0; }, 2000));
    EXPECT_EQ(raised[0].cmd->BodyAs<Command::StartPlayGameCommand::Body>()->Duration, 2);
    EXPECT_EQ(raised[0].frame, 1);
    // StartPlay comes in frame 1 and the 2 s wait takes 120 frames, which puts the first animal at
    // 121 and the second 60 frames later at 181.
    EXPECT_EQ(Frames(OfHead(ECmdHead::CreateAnimal)), (std::vector<int64_t>{121, 181}));  // 2 s, not 2.5 s
    EXPECT_EQ(Frames(OfHead(ECmdHead::FinishPlay)), std::vector<int64_t>{181 + 300});
}

TEST_F(PlayTimeline, OneAnimalFinishesAWalkAfterIt) {
    for (int total : {1, 0, -3}) {  // a level play always shows at least one animal
        raised.clear();
        // The counter must go back to zero before each play. Otherwise StepUntil would see the
        // previous play's request and return before the new play had run.
        host.requests = 0;
        // The clock keeps counting across the three plays, so the expected frames are taken
        // relative to the frame of each launch.
        const int64_t start = Clock::Main().Frame();
        UseLevels({Level([total](LevelCfg& l) { l.TotalCount = total; })});
        engine->Launch();
        ASSERT_TRUE(harness.StepUntil([&] { return host.requests > 0; }, 2000));
        EXPECT_EQ(Frames(OfHead(ECmdHead::CreateAnimal)), std::vector<int64_t>{start + 2}) << total;
        EXPECT_EQ(Frames(OfHead(ECmdHead::FinishPlay)), std::vector<int64_t>{start + 2 + 300}) << total;
    }
}

// The interval wait follows the last animal too, and the finish then waits for the walk minus that
// interval. With a walk of 0.5 s and an interval of 1 s the remainder is negative, and it must
// cost one frame rather than stall the play.
TEST_F(PlayTimeline, AWalkShorterThanTheIntervalFinishesTheNextFrame) {
    GameDefine::AnimalMoveDuration = 0.5f;
    UseLevels({Level([](LevelCfg& l) { l.TotalCount = 2; })});
    engine->Launch();
    ASSERT_TRUE(harness.StepUntil([&] { return host.requests > 0; }, 2000));
    EXPECT_EQ(Frames(OfHead(ECmdHead::CreateAnimal)), (std::vector<int64_t>{2, 62}));
    EXPECT_EQ(Frames(OfHead(ECmdHead::FinishPlay)), std::vector<int64_t>{123});  // spacing ends at 122, -0.5 s wait
}

TEST_F(PlayTimeline, TunablesTakeEffectAtTheNextWaitThatReadsThem) {
    UseLevels({Level([](LevelCfg& l) { l.TotalCount = 3; })});
    engine->Launch();
    harness.StepFrames(3);  // the first animal is out and its 1 s wait already read
    // The second animal still arrives at 62 because its 60-frame wait began with the old value.
    // The third uses the new 0.5 s interval and arrives at 62 + 30 = 92.
    GameDefine::AnimalRefreshInterval = 0.5f;
    GameDefine::AnimalMoveDuration = 2.0f;
    ASSERT_TRUE(harness.StepUntil([&] { return host.requests > 0; }, 2000));
    EXPECT_EQ(Frames(OfHead(ECmdHead::CreateAnimal)), (std::vector<int64_t>{2, 62, 92}));
    // After the last animal come one interval of 30 frames and the rest of the walk, (2.0 - 0.5) s
    // or 90 frames, so the finish falls in frame 212.
    EXPECT_EQ(Frames(OfHead(ECmdHead::FinishPlay)), std::vector<int64_t>{92 + 30 + 90});
}

// Six animals empty the bag of three start points exactly twice and the bag of two end points
// exactly three times, so each pass can be checked for repeats on its own.
TEST_F(PlayTimeline, StartAndEndPointsComeFromTwoBagsUsedUpBeforeRepeating) {
    UseLevels({Level([](LevelCfg& l) {
        l.BeginPosList = {"top_1", "top_2", "top_3"};
        l.EndPosList = {"bottom_1", "bottom_2"};
        l.TotalCount = 6;
    })});
    // Independent draws would satisfy both checks in a single play by chance about 0.6% of the
    // time. Twenty plays in a row rule that out.
    for (int play = 0; play < 20; ++play) {
        raised.clear();
        host.requests = 0;
        engine->Launch();
        ASSERT_TRUE(harness.StepUntil([&] { return host.requests > 0; }, 2000));
        auto animals = OfHead(ECmdHead::CreateAnimal);
        ASSERT_EQ(animals.size(), 6u);
        for (int pass = 0; pass < 2; ++pass) {
            std::set<std::string> begins;
            // Pass 0 reads animals 0 to 2 and pass 1 reads animals 3 to 5. The set reaches size 3
            // only if no start point came up twice within the pass.
            for (int i = 0; i < 3; ++i) begins.insert(AnimalBody(animals[pass * 3 + i].cmd)->BeginPos);
            EXPECT_EQ(begins.size(), 3u) << "start bag pass " << pass;
        }
        for (int pass = 0; pass < 3; ++pass) {
            std::set<std::string> ends{AnimalBody(animals[pass * 2].cmd)->EndPos,
                                       AnimalBody(animals[pass * 2 + 1].cmd)->EndPos};
            EXPECT_EQ(ends.size(), 2u) << "end bag pass " << pass;
        }
    }
}

TEST_F(PlayTimeline, FoodIsPlacedOnlyForAFoodWinnerLevelOnDifferentPointsAndKinds) {
    PlayLevel(Level([](LevelCfg& l) { l.QuestionCfgList = {Question<StatQuestionCfg>(), Question<PathQuestionCfg>()}; }));
    EXPECT_TRUE(OfHead(ECmdHead::CreateFood).empty());

    for (int play = 0; play < 10; ++play) {
        raised.clear();
        host.requests = 0;
        // Having a food-winner configuration in the list is enough to place food, whichever
        // configuration is drawn for the question. Repeating the play also gives different
        // shuffles a chance to produce a repeated point or kind.
        PlayLevel(Level([](LevelCfg& l) { l.QuestionCfgList = {Question<PathQuestionCfg>(), FoodWinner(2)}; }));
        auto food = OfHead(ECmdHead::CreateFood);
        ASSERT_EQ(food.size(), 2u);
        EXPECT_NE(FoodBody(food[0].cmd)->Pos, FoodBody(food[1].cmd)->Pos);
        EXPECT_NE(FoodBody(food[0].cmd)->Food->Type, FoodBody(food[1].cmd)->Food->Type);
        // The engine's list and the command share one food object, so a later pickup report can be
        // matched by pointer.
        EXPECT_EQ(engine->FoodList()[0], FoodBody(food[0].cmd)->Food);
    }
}

TEST_F(PlayTimeline, AnimalsCarryFoodOnlyInALevelThatCountsThem) {
    int withFood = 0, total = 0;
    PlayLevel(Level([](LevelCfg& l) {
        l.TotalCount = 30;
        l.QuestionCfgList = {Question<StatQuestionCfg>()};
    }));
    for (const auto& a : engine->AnimalList()) EXPECT_FALSE(a->IsWithFood);
    for (int play = 0; play < 10; ++play) {
        host.requests = 0;
        PlayLevel(Level([](LevelCfg& l) {
            l.TotalCount = 30;
            // The argument 0 is the question's weight. The configuration will not be drawn, yet
            // its presence in the list is what makes animals carry food.
            l.QuestionCfgList = {Question<StatQuestionCfg>(), Question<StatStartWithFoodQuestionCfg>(0)};
        }));
        // AnimalList holds only the latest play, so the totals are gathered after each one. Ten
        // plays of 30 animals give 300 samples.
        for (const auto& a : engine->AnimalList()) withFood += a->IsWithFood, ++total;
    }
    // With 300 samples the standard deviation of the share is about 0.029, so the tolerance is
    // roughly two deviations. Changing the seed or the number of draws before this point can
    // therefore push the result outside it.
    EXPECT_NEAR(withFood / double(total), 0.5, 0.06);
}

TEST_F(PlayTimeline, OneKindMakesEveryAnimalTheSameKind) {
    for (int play = 0; play < 10; ++play) {
        host.requests = 0;
        PlayLevel(Level([](LevelCfg& l) {
            l.TotalCount = 8;
            l.AnimalTypeCount = 1;
        }));
        ASSERT_EQ(engine->CurRandomAnimalTypeList.size(), 1u);
        // The kinds are drawn once per play into CurRandomAnimalTypeList, and each animal picks
        // from that list. With a single entry there is nothing else to pick.
        for (const auto& a : engine->AnimalList()) EXPECT_EQ(a->Type, engine->CurRandomAnimalTypeList[0]);
    }
}

TEST_F(PlayTimeline, ExactDrawOrderOfAPlay) {
    // One food-winner configuration with one food, animals starting with food, two kinds, two animals.
    UseLevels({Level([](LevelCfg& l) {
        l.TotalCount = 2;
        l.AnimalTypeCount = 2;
        l.FoodPosList = {"mid_1", "mid_2"};
        l.QuestionCfgList = {FoodWinner(1), Question<StatStartWithFoodQuestionCfg>()};
    })});
    // The script is consumed strictly in order, so this list fixes the sequence of draws in a
    // play. A shuffle takes one number per element. The bags are shuffled when the first animal
    // needs them, and the second animal takes what is left in them, so it has only two numbers of
    // its own.
    RandomScope scripted(std::make_unique<ScriptedRandom>(std::initializer_list<int>{
        60,          // question draw in [0, 100): the second configuration
        2, 0,        // kinds: Dog, then Rabbit
        1, 1,        // food points shuffled: mid_2, mid_1
        2, 1, 2,     // food kinds shuffled from Rabbit, Panda, Dog: Dog, Panda, Rabbit
        0, 1,        // animal 1: start bag top_1, top_2
        1, 1,        //           end bag bottom_2, bottom_1
        0, 1,        //           carries food; second kind (Rabbit)
        1, 0,        // animal 2: no food; first kind (Dog)
    }));
    engine->Launch();
    ASSERT_TRUE(harness.StepUntil([&] { return host.requests > 0; }, 2000));
    // No misses and nothing left over mean the play drew just what the script holds. A draw added
    // or removed anywhere in the play breaks this test, and the script has to change with it.
    EXPECT_EQ(static_cast<ScriptedRandom&>(Random::Source()).Misses(), 0);
    EXPECT_EQ(static_cast<ScriptedRandom&>(Random::Source()).IntsLeft(), 0u);

    auto food = OfHead(ECmdHead::CreateFood);
    ASSERT_EQ(food.size(), 1u);
    // One food uses the first entry of each shuffled list: point mid_2 and kind Dog.
    EXPECT_EQ(FoodBody(food[0].cmd)->Pos, "mid_2");
    EXPECT_EQ(FoodBody(food[0].cmd)->Food->Type, Model::Food::EFoodType::Food_Dog);
    auto animals = OfHead(ECmdHead::CreateAnimal);
    ASSERT_EQ(animals.size(), 2u);
    EXPECT_EQ(AnimalBody(animals[0].cmd)->BeginPos, "top_1");
    EXPECT_EQ(AnimalBody(animals[0].cmd)->EndPos, "bottom_2");
    // The drawn kinds are {Dog, Rabbit}. Draw 0 means the animal carries food and kind index 1 is
    // Rabbit, giving "Rabbit_True". The second animal's draws 1 and 0 give "Dog_False".
    EXPECT_EQ(Model::Animal::Animal::UnParse(*AnimalBody(animals[0].cmd)->Animal), "Rabbit_True");
    EXPECT_EQ(AnimalBody(animals[1].cmd)->BeginPos, "top_2");
    EXPECT_EQ(AnimalBody(animals[1].cmd)->EndPos, "bottom_1");
    EXPECT_EQ(Model::Animal::Animal::UnParse(*AnimalBody(animals[1].cmd)->Animal), "Dog_False");
}

TEST_F(PlayTimeline, ABrokenLevelNeverReadsPastAList) {
    struct Case {
        const char* what;
        std::function<void(LevelCfg&)> edit;
        size_t animals;
        size_t food;
    };
    // The last two numbers of each case are the expected animals and foods. Food is limited by the
    // smallest of the requested count, the food points and the three kinds: asking for 3 with one
    // point gives 1, and asking for 7 gives 3. A missing kind, start or end point means no animals
    // at all.
    const Case cases[] = {
        {"no animal kind", [](LevelCfg& l) { l.AnimalTypeCount = 0; }, 0, 0},
        {"more kinds than exist", [](LevelCfg& l) { l.AnimalTypeCount = 5; }, 5, 0},
        {"no start points", [](LevelCfg& l) { l.BeginPosList.clear(); }, 0, 0},
        {"no end points", [](LevelCfg& l) { l.EndPosList.clear(); }, 0, 0},
        {"fewer food points than food", [](LevelCfg& l) {
             l.FoodPosList = {"mid_1"};
             l.QuestionCfgList = {FoodWinner(3)};
         }, 5, 1},
        {"more food than kinds", [](LevelCfg& l) { l.QuestionCfgList = {FoodWinner(7)}; }, 5, 3},
    };
    for (const auto& c : cases) {
        raised.clear();
        host.requests = 0;
        PlayLevel(Level(c.edit));
        EXPECT_EQ(OfHead(ECmdHead::CreateAnimal).size(), c.animals) << c.what;
        EXPECT_EQ(OfHead(ECmdHead::CreateFood).size(), c.food) << c.what;
        // Even a play with no animals must finish exactly once, or the host would never be asked
        // to go on.
        EXPECT_EQ(OfHead(ECmdHead::FinishPlay).size(), 1u) << c.what;
        EXPECT_LE(engine->CurRandomAnimalTypeList.size(), 3u) << c.what;
        for (const auto& a : engine->AnimalList()) {
            const auto& kinds = engine->CurRandomAnimalTypeList;
            EXPECT_NE(std::find(kinds.begin(), kinds.end(), a->Type), kinds.end()) << c.what;
        }
    }
}

TEST_F(PlayTimeline, ARelaunchStartsAFreshPlayWithFreshBags) {
    UseLevels({Level([](LevelCfg& l) { l.TotalCount = 3; })});
    engine->Launch();
    harness.StepFrames(70);  // two animals out
    engine->Launch();        // the flow does not do this mid-play; the old play must not go on
    // Clearing after the second launch leaves only what is raised from then on. The abandoned
    // play's third animal was due at frame 122, well before the new play ends, so a surviving old
    // play would show up as a fourth CreateAnimal.
    raised.clear();
    ASSERT_TRUE(harness.StepUntil([&] { return host.requests > 0; }, 2000));
    EXPECT_EQ(OfHead(ECmdHead::StartPlay).size(), 1u);
    EXPECT_EQ(OfHead(ECmdHead::CreateAnimal).size(), 3u);
    EXPECT_EQ(host.requests, 1);
    // One StartPlay, three animals and one FinishPlay: the relaunch also emptied the engine's own
    // record.
    EXPECT_EQ(engine->VideoCmdList().size(), 5u);
}
