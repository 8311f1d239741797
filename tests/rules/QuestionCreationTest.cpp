// CreateQuestion after a real play on the harness: the kind built from the drawn
// configuration, routes from the recorded animal commands, the food-winner
// choice with and without pickups, and the cases in which no question can be built.
#include <gtest/gtest.h>

#include "config/PathQuestionCfg.h"
#include "config/SequenceQuestionCfg.h"
#include "config/StatQuestionCfg.h"
#include "config/StatStartWithFoodQuestionCfg.h"
#include "config/WhoGetFoodQuestionCfg.h"
#include "question/PathQuestion.h"
#include "question/SequenceQuestion.h"
#include "question/StatStartWithFoodQuestion.h"
#include "question/WhoGetFoodQuestion.h"
#include "rules/EngineFixture.h"

using namespace rules_test;
using namespace Model::Question;
using Command::ECmdHead;

class QuestionCreation : public EngineTest {
protected:
    RandomScope random{std::make_unique<SeededRandom>(9)};

    // A list with a single configuration leaves the question draw only one possible result, so
    // tests can choose the kind that will be asked. The level keeps the pointer it is given, so it
    // shares the configuration object with the caller.
    LevelCfgPtr LevelAsking(QuestionCfgPtr cfg, int total = 5) {
        return Level([&](LevelCfg& l) {
            l.TotalCount = total;
            l.QuestionCfgList = {cfg};
        });
    }
};

// Both counting kinds report the type name "Stat", so the name alone cannot tell them apart. The
// kind id does, and the cast at the end confirms that the starts-with-food class was really built.
TEST_F(QuestionCreation, TheDrawnConfigurationDecidesTheKind) {
    auto seq = Question<SequenceQuestionCfg>();
    seq->SequenceAnimalCnt = 3;
    struct Case {
        QuestionCfgPtr cfg;
        KindId kind;
        std::string_view type;
    };
    for (const Case& c : {Case{Question<StatQuestionCfg>(), StatQuestionCfg::kKind, "Stat"},
                          Case{Question<StatStartWithFoodQuestionCfg>(), StatStartWithFoodQuestionCfg::kKind, "Stat"},
                          Case{seq, SequenceQuestionCfg::kKind, "Sequence"},
                          Case{Question<PathQuestionCfg>(), PathQuestionCfg::kKind, "Path"},
                          Case{Question<WhoGetFoodQuestionCfg>(), WhoGetFoodQuestionCfg::kKind, "WhoGetFood"}}) {
        host.requests = 0;
        // CreateQuestion works from the records of a finished play, so the play has to run to its
        // end first.
        PlayLevel(LevelAsking(c.cfg));
        engine->CreateQuestion();
        ASSERT_NE(engine->GameQuestion, nullptr);
        EXPECT_EQ(engine->GameQuestion->Kind, c.kind) << "the question carries the drawn kind";
        EXPECT_EQ(engine->GameQuestion->TypeName(), c.type);
    }
    host.requests = 0;
    PlayLevel(LevelAsking(Question<StatStartWithFoodQuestionCfg>()));
    engine->CreateQuestion();
    EXPECT_NE(std::dynamic_pointer_cast<StatStartWithFoodQuestion>(engine->GameQuestion), nullptr);
}

TEST_F(QuestionCreation, TheOrderQuestionTakesTheFirstAnimalsOfThePlay) {
    auto seq = Question<SequenceQuestionCfg>();
    for (int cnt : {3, 9}) {  // 9 asks for more animals than the play had
        seq->SequenceAnimalCnt = cnt;
        host.requests = 0;
        PlayLevel(LevelAsking(seq));
        engine->CreateQuestion();
        auto q = std::dynamic_pointer_cast<SequenceQuestion>(engine->GameQuestion);
        ASSERT_NE(q, nullptr);
        // A count of 3 is met in full, while 9 is cut to the five animals of the play. Cnt must
        // follow the number actually taken, not the number configured.
        const size_t expected = std::min<size_t>(static_cast<size_t>(cnt), 5);
        ASSERT_EQ(q->AnimaList.size(), expected);
        EXPECT_EQ(q->Cnt, static_cast<int32_t>(expected));
        // Compared by pointer: the question refers to the play's own animals and not to equal
        // copies.
        for (size_t i = 0; i < expected; ++i) EXPECT_EQ(q->AnimaList[i], engine->AnimalList()[i]);
    }
}

TEST_F(QuestionCreation, RoutesFollowTheAnimalsInOrderWithRepeats) {
    // One start and one end point: every animal walks the same route.
    PlayLevel(Level([](LevelCfg& l) {
        l.BeginPosList = {"top_3"};
        l.EndPosList = {"bottom_1"};
        // The food-winner configuration has weight 0, so the route question is the one drawn.
        l.QuestionCfgList = {Question<PathQuestionCfg>(), Question<WhoGetFoodQuestionCfg>(0)};
    }));
    engine->CreateQuestion();
    auto q = std::dynamic_pointer_cast<PathQuestion>(engine->GameQuestion);
    ASSERT_NE(q, nullptr);
    // Five identical routes must stay five entries. The size also shows that only animal commands
    // contribute, since StartPlay and FinishPlay are recorded in the same command list.
    ASSERT_EQ(q->PathList.size(), 5u);
    for (const auto& p : q->PathList) EXPECT_EQ(p, (PathQuestion::OnePath{"top_3", "bottom_1"}));

    host.requests = 0;
    PlayLevel(Level([](LevelCfg& l) {
        l.BeginPosList = {"top_1", "top_2", "top_3"};
        l.EndPosList = {"bottom_1", "bottom_2", "bottom_3"};
        l.TotalCount = 6;
        l.QuestionCfgList = {Question<PathQuestionCfg>()};
    }));
    engine->CreateQuestion();
    q = std::dynamic_pointer_cast<PathQuestion>(engine->GameQuestion);
    auto animals = OfHead(ECmdHead::CreateAnimal);
    ASSERT_EQ(q->PathList.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        // The raised commands were not cleared between the two plays, so the list holds 5 + 6 = 11
        // animals. Starting at size - 6 = 5 skips those of the first play.
        EXPECT_EQ(q->PathList[i].BeginId, AnimalBody(animals[animals.size() - 6 + i].cmd)->BeginPos);
        EXPECT_EQ(q->PathList[i].EndId, AnimalBody(animals[animals.size() - 6 + i].cmd)->EndPos);
    }
}

TEST_F(QuestionCreation, TheFoodWinnerAsksAboutAReportedPickup) {
    auto cfg = Question<WhoGetFoodQuestionCfg>();
    cfg->FoodTypeCount = 2;
    PlayLevel(LevelAsking(cfg));
    ASSERT_EQ(engine->FoodList().size(), 2u);
    auto food = engine->FoodList()[1];
    auto dog = engine->AnimalList()[0];
    // The report must come after the play has placed its food and before CreateQuestion, which
    // picks among the reports made so far. With a single report the choice is certain, although
    // two foods lie on the map.
    engine->OnAnimalFoodTrigger(food, dog);
    engine->CreateQuestion();
    auto q = std::dynamic_pointer_cast<WhoGetFoodQuestion>(engine->GameQuestion);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->Food, food);
    EXPECT_EQ(q->Animal, dog);
}

// The draw is over reports and not over foods. Of three reports two name the second food, so it
// should be asked 2 times in 3, not 1 in 2.
TEST_F(QuestionCreation, EachPickupReportIsEquallyLikelyToBeAsked) {
    auto cfg = Question<WhoGetFoodQuestionCfg>();
    cfg->FoodTypeCount = 2;
    PlayLevel(LevelAsking(cfg));
    auto first = engine->FoodList()[0], second = engine->FoodList()[1];
    engine->OnAnimalFoodTrigger(first, engine->AnimalList()[0]);
    engine->OnAnimalFoodTrigger(second, engine->AnimalList()[1]);
    engine->OnAnimalFoodTrigger(second, engine->AnimalList()[2]);  // reported twice: asked twice as often
    EXPECT_EQ(engine->FoodAndAnimalList().size(), 3u);
    int askedSecond = 0;
    const int n = 6000;
    for (int i = 0; i < n; ++i) {
        // Building a question does not use up the reports, so one play can supply all 6000
        // samples.
        engine->CreateQuestion();
        askedSecond += std::static_pointer_cast<WhoGetFoodQuestion>(engine->GameQuestion)->Food == second;
    }
    // The standard deviation here is about 0.006, which makes the tolerance close to five
    // deviations, while a draw over foods would give 0.5 and fail clearly.
    EXPECT_NEAR(askedSecond / double(n), 2.0 / 3, 0.03);
}

// With no reports the question falls back to one of the placed foods and leaves the animal null.
// RightAnswer turns that null into None, so "nobody" is a proper answer.
TEST_F(QuestionCreation, WithoutPickupsTheFoodWinnerAsksAboutPlacedFoodWithNobody) {
    auto cfg = Question<WhoGetFoodQuestionCfg>();
    cfg->FoodTypeCount = 2;
    PlayLevel(LevelAsking(cfg));
    engine->CreateQuestion();
    auto q = std::dynamic_pointer_cast<WhoGetFoodQuestion>(engine->GameQuestion);
    ASSERT_NE(q, nullptr);
    EXPECT_NE(std::find(engine->FoodList().begin(), engine->FoodList().end(), q->Food), engine->FoodList().end());
    EXPECT_EQ(q->Animal, nullptr);
    EXPECT_EQ(q->RightAnswer(), Model::Animal::EAnimalType::None);
}

TEST_F(QuestionCreation, NoQuestionIsLeftWhenNoneCanBeBuilt) {
    struct Case {
        const char* what;
        std::vector<QuestionCfgPtr> list;
    };
    auto noFood = Question<WhoGetFoodQuestionCfg>();
    noFood->FoodTypeCount = 0;
    // Three ways to end up without a question: nothing to draw from, nothing that can be drawn,
    // and a drawn food-winner whose play placed no food.
    for (const Case& c : {Case{"empty list", {}}, Case{"all weights zero", {Question<StatQuestionCfg>(0)}},
                          Case{"food-winner without food", {noFood}}}) {
        host.requests = 0;
        // A good play comes first so that GameQuestion is set. Without it the null check below
        // would also pass if CreateQuestion merely left the old value alone.
        PlayLevel(LevelAsking(Question<PathQuestionCfg>()));
        engine->CreateQuestion();
        ASSERT_NE(engine->GameQuestion, nullptr);

        host.requests = 0;
        PlayLevel(Level([&](LevelCfg& l) { l.QuestionCfgList = c.list; }));
        engine->CreateQuestion();
        EXPECT_EQ(engine->GameQuestion, nullptr) << c.what << ": the last level's question must not be asked again";
    }
}

TEST_F(QuestionCreation, AQuestionKeepsItsRecordsAfterTheNextLaunch) {
    auto seq = Question<SequenceQuestionCfg>();
    PlayLevel(LevelAsking(seq));
    engine->CreateQuestion();
    auto q = std::dynamic_pointer_cast<SequenceQuestion>(engine->GameQuestion);
    const auto firstAnimal = engine->AnimalList()[0];
    // Launch empties the engine's lists but leaves GameQuestion in place until the next
    // CreateQuestion. The question holds shared pointers, so its three animals outlive the lists
    // they came from.
    engine->Launch();
    EXPECT_TRUE(engine->AnimalList().empty());
    EXPECT_EQ(engine->GameQuestion, q);
    ASSERT_EQ(q->AnimaList.size(), 3u);
    EXPECT_EQ(q->AnimaList[0], firstAnimal);
}
