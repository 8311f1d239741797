// The difficulty curve of small content sets: what each level asks a player to
// hold, the warnings read off the curve, and the sampled share of plays whose
// question has only one possible answer.
#include <gtest/gtest.h>

#include "content/ContentChecker.h"
#include "content/MemoryLoad.h"
#include "engine/DifficultyCurve.h"
#include "engine/OneAnswerSampler.h"
#include "rules/ContentFolder.h"

using rules_test::ContentFolder;
using rules_test::Lines;

namespace {
constexpr const char* kQuestions = R"({
    "count": {"Kind": "StatQuestionCfg"},
    "count_food": {"Kind": "StatStartWithFoodQuestionCfg"},
    "never": {"Kind": "SequenceQuestionCfg", "Percent": 0, "SequenceAnimalCnt": 5},
    "order_3": {"Kind": "SequenceQuestionCfg", "SequenceAnimalCnt": 3},
    "order_4": {"Kind": "SequenceQuestionCfg", "SequenceAnimalCnt": 4},
    "route": {"Kind": "PathQuestionCfg"},
    "food_2": {"Kind": "WhoGetFoodQuestionCfg", "FoodTypeCount": 2},
    "food_3": {"Kind": "WhoGetFoodQuestionCfg", "FoodTypeCount": 3}})";

// A content set of the given levels (JSON objects, comma-separated) in one list.
GameContent Content(ContentFolder& folder, const std::string& levels) {
    folder.Write("content.json", R"({"LevelLists": ["levels/a.json"], "Questions": "questions.json",
                                     "PassedLevelDesc": "milestones.json"})");
    folder.Write("questions.json", kQuestions);
    folder.Write("levels/a.json", R"({"List": [)" + levels + "]}");
    GameContent content;
    const auto errors = ContentChecker::CheckFolder(folder.Dir(), content);
    EXPECT_TRUE(errors.empty()) << Lines(errors);
    return content;
}
}  // namespace

TEST(MemoryLoad, EachKindCountsWhatAPlayerHolds) {
    struct Case {
        const char* level;
        int32_t items;
        const char* heaviest;
    };
    const Case cases[] = {
        // A running count per kind, never more kinds than animals.
        {R"({"TotalCount": 3, "AnimalTypeCount": 1, "QuestionCfgList": ["count"]})", 1, "count"},
        {R"({"TotalCount": 2, "AnimalTypeCount": 3, "QuestionCfgList": ["count_food"]})", 2, "count_food"},
        // The order's animals, never more than walk.
        {R"({"TotalCount": 6, "QuestionCfgList": ["order_4"]})", 4, "order_4"},
        {R"({"TotalCount": 3, "QuestionCfgList": ["order_3"]})", 3, "order_3"},
        // Distinct routes: every pairing of distinct points, at most one per animal.
        {R"({"TotalCount": 5, "BeginPosList": ["top_1", "top_2"], "EndPosList": ["bottom_1"], "QuestionCfgList": ["route"]})", 2, "route"},
        {R"({"TotalCount": 7, "BeginPosList": ["top_1", "top_2", "top_3"], "EndPosList": ["bottom_1", "bottom_2", "bottom_3"], "QuestionCfgList": ["route"]})", 7, "route"},
        {R"({"TotalCount": 4, "BeginPosList": ["top_1", "top_1"], "EndPosList": ["bottom_1", "bottom_2"], "QuestionCfgList": ["route"]})", 2, "route"},
        // Each food item placed and who took it.
        {R"({"QuestionCfgList": ["food_2"]})", 2, "food_2"},
        {R"({"TotalCount": 2, "QuestionCfgList": ["food_3"]})", 3, "food_3"},
        // The heaviest question counts; one never drawn does not.
        {R"({"TotalCount": 6, "AnimalTypeCount": 2, "QuestionCfgList": ["count", "order_4", "food_2", "never"]})", 4, "order_4"},
        // Ties go to the first listed.
        {R"({"TotalCount": 6, "AnimalTypeCount": 3, "QuestionCfgList": ["count", "order_3"]})", 3, "count"},
    };
    for (const auto& c : cases) {
        ContentFolder folder;
        const GameContent content = Content(folder, c.level);
        ASSERT_EQ(content.Levels.size(), 1u) << c.level;
        const auto& source = content.Levels[0];
        const LevelLoad load = MemoryLoad::Of(*source.Cfg, content.QuestionNames(source));
        EXPECT_EQ(load.Items, c.items) << c.level;
        EXPECT_EQ(load.Walking, source.Cfg->TotalCount) << c.level;
        std::string heaviest;
        for (const auto& q : load.Questions)
            if (q.Kind == load.Heaviest && q.Items == load.Items && heaviest.empty()) heaviest = q.Name;
        EXPECT_EQ(heaviest, c.heaviest) << c.level;
    }
}

TEST(MemoryLoad, ALevelAskingNothingHoldsNothing) {
    LevelCfg level;
    const LevelLoad load = MemoryLoad::Of(level);
    EXPECT_EQ(load.Items, 0);
    EXPECT_TRUE(load.Heaviest.Empty());
    EXPECT_TRUE(load.Questions.empty());
}

TEST(DifficultyCurve, WarnsWhereTheCurveAsksTooMuch) {
    constexpr const char* kOne = R"({"TotalCount": 3, "AnimalTypeCount": 1, "QuestionCfgList": ["count"]})";
    constexpr const char* kTwo = R"({"TotalCount": 4, "AnimalTypeCount": 2, "QuestionCfgList": ["count"]})";
    constexpr const char* kThree = R"({"TotalCount": 5, "AnimalTypeCount": 3, "QuestionCfgList": ["count"]})";
    struct Case {
        std::string levels;
        std::vector<std::string> expected;  // one part of each warning, in order
    };
    const std::vector<Case> cases = {
        // A smooth rise of known kinds and a gentle new one: nothing to say.
        {std::string(kOne) + "," + kTwo + "," + kThree +
             R"(, {"TotalCount": 5, "AnimalTypeCount": 3, "QuestionCfgList": ["count", "order_3"]})",
         {}},
        // Two steps at once.
        {std::string(kOne) + "," + kThree, {"level 2: List[1].QuestionCfgList: load 3 is 2 above every level before it"}},
        // A new kind on a heavy level, and a level above what anyone holds.
        {std::string(kOne) + "," + kTwo + "," + kThree +
             R"(, {"TotalCount": 4, "QuestionCfgList": ["count", "order_4"]},
                {"TotalCount": 7, "AnimalTypeCount": 3, "BeginPosList": ["top_1", "top_2", "top_3"],
                 "EndPosList": ["bottom_1", "bottom_2"], "QuestionCfgList": ["count", "route"]})",
         {"level 4: List[3].QuestionCfgList: first asks SequenceQuestionCfg (\"order_4\") on a level of load 4",
          "level 5: List[4].QuestionCfgList: \"route\" asks a player to hold 6 items, above the 5 a person can hold",
          "level 5: List[4].QuestionCfgList: load 6 is 2 above every level before it",
          "level 5: List[4].QuestionCfgList: first asks PathQuestionCfg (\"route\") on a level of load 6"}},
        // The very first level is a new kind too.
        {R"({"TotalCount": 6, "QuestionCfgList": ["order_4"]})",
         {"level 1: List[0].QuestionCfgList: first asks SequenceQuestionCfg (\"order_4\") on a level of load 4"}},
        // An order of one kind only always has one answer.
        {std::string(kTwo) + R"(, {"TotalCount": 3, "AnimalTypeCount": 1, "QuestionCfgList": ["order_3"]})",
         {"level 2: List[1].QuestionCfgList: 100.0% of 200 sampled plays ask a question with only one possible answer"}},
    };
    for (const auto& c : cases) {
        ContentFolder folder;
        const GameContent content = Content(folder, c.levels);
        const auto warnings = DifficultyCurve::Warnings(DifficultyCurve::Measure(content, 200), 200);
        const std::string lines = Lines(warnings);
        ASSERT_EQ(warnings.size(), c.expected.size()) << lines;
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_NE(warnings[i].ToString().find(c.expected[i]), std::string::npos)
                << "expected: " << c.expected[i] << "\ngot:\n" << lines;
    }
}

class OneAnswer : public ::testing::Test {
protected:
    double Share(const std::string& level, int plays, uint64_t seed) {
        ContentFolder folder;
        const GameContent content = Content(folder, level);
        return OneAnswerSampler::Share(content.Levels.at(0).Cfg, plays, seed);
    }
};

TEST_F(OneAnswer, ASeededSampleIsTheSameEveryTime) {
    constexpr const char* kLevel = R"({"TotalCount": 4, "AnimalTypeCount": 2, "QuestionCfgList": ["order_3"]})";
    const double first = Share(kLevel, 300, 7);
    EXPECT_EQ(Share(kLevel, 300, 7), first);
    EXPECT_GT(first, 0.0);
}

TEST_F(OneAnswer, MatchesTheChanceOfAnOrderOfOneKind) {
    struct Case {
        const char* level;
        double expected;  // the exact chance for the level's draws
    };
    const Case cases[] = {
        // Every order of one kind is right.
        {R"({"TotalCount": 3, "AnimalTypeCount": 1, "QuestionCfgList": ["order_3"]})", 1.0},
        // All three of one of two kinds: 2 x (1/2)^3.
        {R"({"TotalCount": 4, "AnimalTypeCount": 2, "QuestionCfgList": ["order_3"]})", 0.25},
        // Of three kinds: 3 x (1/3)^3.
        {R"({"TotalCount": 4, "AnimalTypeCount": 3, "QuestionCfgList": ["order_3"]})", 1.0 / 9},
        // Only in the half of the plays that ask the order.
        {R"({"TotalCount": 4, "AnimalTypeCount": 2, "QuestionCfgList": ["count", "order_3"]})", 0.125},
        // Counting, routes and food always have answers to choose between.
        {R"({"TotalCount": 3, "AnimalTypeCount": 1, "QuestionCfgList": ["count", "route", "food_2", "count_food"]})", 0.0},
    };
    constexpr int kPlays = 2000;  // one standard error is under 1% at these shares
    for (const auto& c : cases) EXPECT_NEAR(Share(c.level, kPlays, 11), c.expected, 0.03) << c.level;
}

TEST_F(OneAnswer, NoPlaysGiveNoShare) {
    EXPECT_EQ(Share(R"({"TotalCount": 3, "AnimalTypeCount": 1, "QuestionCfgList": ["order_3"]})", 0, 1), 0.0);
}

TEST_F(OneAnswer, ALevelThatRepeatsAnEarlierOneSharesItsSample) {
    constexpr const char* kOrder = R"({"TotalCount": 4, "AnimalTypeCount": 2, "QuestionCfgList": ["order_3"]})";
    constexpr const char* kOther = R"({"TotalCount": 4, "AnimalTypeCount": 3, "QuestionCfgList": ["order_3"]})";
    ContentFolder folder;
    const GameContent content = Content(folder, std::string(kOrder) + "," + kOther + "," + kOrder);
    constexpr int kPlays = 200;
    constexpr uint64_t kSeed = 5;
    const auto levels = DifficultyCurve::Measure(content, kPlays, kSeed);
    ASSERT_EQ(levels.size(), 3u);
    // Each distinct level is sampled under the seed of its first place.
    EXPECT_EQ(levels[0].OneAnswer, OneAnswerSampler::Share(content.Levels[0].Cfg, kPlays, kSeed + 1));
    EXPECT_EQ(levels[1].OneAnswer, OneAnswerSampler::Share(content.Levels[1].Cfg, kPlays, kSeed + 2));
    EXPECT_EQ(levels[2].OneAnswer, levels[0].OneAnswer);
    EXPECT_NE(levels[2].OneAnswer, OneAnswerSampler::Share(content.Levels[2].Cfg, kPlays, kSeed + 3))
        << "the third level's own seed happens to give the same share: pick another seed";
}
