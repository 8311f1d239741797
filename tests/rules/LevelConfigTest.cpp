// Level scores (single-precision sum, one round half to even at the end), the
// food count and starts-with-food rules, the question kinds' texts, the
// milestone lookups and the tunables.
#include <gtest/gtest.h>

#include <functional>

#include "config/GameDefine.h"
#include "config/LevelCfg.h"
#include "config/PassedLevelDescData.h"
#include "config/PathQuestionCfg.h"
#include "config/SequenceQuestionCfg.h"
#include "config/StatQuestionCfg.h"
#include "config/StatStartWithFoodQuestionCfg.h"
#include "config/WhoGetFoodQuestionCfg.h"

namespace {
// Builds question, level and milestone configurations in memory, without content files or an
// engine, and checks the values computed from them. Seq, FoodQ, Level and Band set just the inputs
// a rule depends on and leave the other fields at their defaults. A level holds shared pointers to
// its questions, so one configuration can stand in several levels or twice in the same one. The
// last test writes to GameDefine's static tunables, which outlive the test, and calls Init to put
// them back.
QuestionCfgPtr Seq(int cnt) {
    auto q = std::make_shared<SequenceQuestionCfg>();
    q->SequenceAnimalCnt = cnt;
    return q;
}
// The count is stored unchecked, so a test can ask for values such as 0 that have no bonus of
// their own.
QuestionCfgPtr FoodQ(int cnt) {
    auto q = std::make_shared<WhoGetFoodQuestionCfg>();
    q->FoodTypeCount = cnt;
    return q;
}
// The question list may hold null entries; the food tests pass them on purpose.
LevelCfg Level(int total, int kinds, std::vector<QuestionCfgPtr> questions) {
    LevelCfg level;
    level.TotalCount = total;
    level.AnimalTypeCount = kinds;
    level.QuestionCfgList = std::move(questions);
    return level;
}
}  // namespace

// One configuration object of a kind serves many rows, as a score depends on the level it is asked
// about and not on earlier calls.
TEST(LevelScore, SumsEveryListedKindAndRoundsOnceHalfToEven) {
    auto stat = std::make_shared<StatQuestionCfg>();
    auto withFood = std::make_shared<StatStartWithFoodQuestionCfg>();
    auto path = std::make_shared<PathQuestionCfg>();
    struct Case {
        const char* what;
        LevelCfg level;
        int32_t score;
    };
    // The ties depend on single precision. The float nearest 1.3 is slightly low, and 15 times it
    // is about 19.4999993; rounded to a float that becomes exactly 19.5, which goes to the even
    // 20. Keeping the product in double would give 19. In the same way 15 x 1.1 is about
    // 16.5000004 before it becomes 16.5 and goes to 16, where a double would give 17.
    const Case cases[] = {
        {"5 x 1.3 = 6.5 goes to 6", Level(5, 3, {stat}), 6},
        {"5 x 1.1 = 5.5 goes to 6", Level(5, 2, {stat}), 6},
        {"counting with one kind", Level(5, 1, {stat}), 5},
        {"6.5 + 6.5 = 13 (rounding each first would give 12)", Level(5, 3, {stat, path}), 13},
        {"3 x 1.5 = 4.5 goes to 4", Level(3, 1, {withFood}), 4},
        {"starts with food, two kinds: 5 x 1.6", Level(5, 2, {withFood}), 8},
        {"starts with food, three kinds: 5 x 1.8", Level(5, 3, {withFood}), 9},
        {"route: 10 x 1.3", Level(10, 3, {path}), 13},
        {"15 x 1.3 = 19.5 goes to 20", Level(15, 3, {stat}), 20},
        {"order of 3: 15 x 1.1 = 16.5 goes to 16", Level(15, 3, {Seq(3)}), 16},
        {"order of 4: 10 x 1.2", Level(10, 3, {Seq(4)}), 12},
        {"order of 5: 10 x 1.3", Level(10, 3, {Seq(5)}), 13},
        {"order of 6 counts 1.0", Level(7, 3, {Seq(6)}), 7},
        {"food-winner of 1: 10 x 1.1", Level(10, 3, {FoodQ(1)}), 11},
        {"food-winner of 2: 10 x 1.2", Level(10, 3, {FoodQ(2)}), 12},
        {"food-winner of 0 counts 1.0", Level(7, 3, {FoodQ(0)}), 7},
        {"an empty list scores 0", Level(5, 3, {}), 0},
        {"one configuration listed twice counts twice", Level(5, 3, {path, path}), 13},
    };
    for (const auto& c : cases) EXPECT_EQ(c.level.GetSorce(), c.score) << c.what;
}

// Compares floats exactly, which works because both sides make the same single-precision product.
// A value such as 9.1 has no exact binary form, so a product kept in double would not be equal.
// The level lists no questions, which shows that a kind's own score needs only the level's counts.
TEST(LevelScore, ProductsAreSinglePrecision) {
    LevelCfg level = Level(7, 3, {});
    EXPECT_EQ(StatQuestionCfg().GetSorce(level), 7.0f * 1.3f);
    EXPECT_EQ(StatStartWithFoodQuestionCfg().GetSorce(level), 7.0f * 1.8f);
    EXPECT_EQ(PathQuestionCfg().GetSorce(level), 7.0f * 1.3f);
    EXPECT_EQ(QuestionCfgBase().GetSorce(level), 7.0f);
}

TEST(LevelFood, TheFirstFoodWinnerConfigurationDecidesTheFoodCount) {
    EXPECT_EQ(Level(5, 3, {}).GetFoodTypeCount(), 0);
    // The answer is 2, the first food-winner entry: neither the larger 3 nor the sum 5. The
    // counting question before it is passed over.
    EXPECT_EQ(Level(5, 3, {std::make_shared<StatQuestionCfg>(), FoodQ(2), FoodQ(3)}).GetFoodTypeCount(), 2);
    // A null entry is skipped and does not end the search.
    EXPECT_EQ(Level(5, 3, {nullptr, FoodQ(1)}).GetFoodTypeCount(), 1);
}

// A food-winner question alone does not make animals start with food, and neither does the plain
// counting kind. In the second level the match comes last, behind a null and another kind.
TEST(LevelFood, AnimalsStartWithFoodOnlyWhenTheListHoldsThatCountingKind) {
    EXPECT_FALSE(Level(5, 3, {std::make_shared<StatQuestionCfg>(), FoodQ(2)}).IsWithFood());
    EXPECT_TRUE(Level(5, 3, {nullptr, Seq(3), std::make_shared<StatStartWithFoodQuestionCfg>()}).IsWithFood());
}

TEST(QuestionKinds, TitlesAndDescriptions) {
    struct Case {
        QuestionCfgPtr cfg;
        const char* title;
        const char* desc;
    };
    // The base class supplies the fallback texts, and the derived kinds replace them. The colour
    // tags belong to the title, so they are compared too.
    const Case cases[] = {
        {std::make_shared<QuestionCfgBase>(), "未知问题", "未知问题描述"},
        {std::make_shared<StatQuestionCfg>(), "<color=#ffa500ff>统计问题</color>", "记住动物的种类和数量"},
        {std::make_shared<StatStartWithFoodQuestionCfg>(), "<color=#ffa500ff>开始带食物问题</color>",
         "记住出现就带着食物的动物种类和数量"},
        {Seq(3), "<color=#ffa500ff>顺序问题</color>", "记住动物出现的顺序"},
        {std::make_shared<PathQuestionCfg>(), "<color=#ffa500ff>路线问题</color>", "记住动物行走的路线"},
        {FoodQ(3), "<color=#ffa500ff>中途得食物问题</color>", "记住哪种动物在地图中得到哪种食物"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.cfg->GetTitle(), c.title);
        EXPECT_EQ(c.cfg->GetDesc(), c.desc);
        // Neither Seq nor FoodQ sets Percent, so this is the default for all the kinds in the
        // table.
        EXPECT_EQ(c.cfg->Percent, 50);
    }
}

TEST(LevelCfgDefaults, ANewAssetHasTheAuthoringDefaults) {
    LevelCfg level;
    EXPECT_EQ(level.BeginPosList, (std::vector<std::string>{"top_1", "top_2"}));
    EXPECT_EQ(level.EndPosList, (std::vector<std::string>{"bottom_1", "bottom_2"}));
    EXPECT_EQ(level.FoodPosList, (std::vector<std::string>{"mid_1", "mid_2", "mid_3"}));
    EXPECT_EQ(level.TotalCount, 5);
    EXPECT_EQ(level.Interval, 1.0f);
    EXPECT_EQ(level.AnimalTypeCount, 3);
    EXPECT_TRUE(level.QuestionCfgList.empty());
    EXPECT_FALSE(level.IsHelpStr);
    EXPECT_EQ(SequenceQuestionCfg().SequenceAnimalCnt, 3);
    EXPECT_EQ(WhoGetFoodQuestionCfg().FoodTypeCount, 3);
}

namespace {
// Both flags default to true, so a band counts for the milestone lookup unless a test clears one.
PassedLevelDescCfgPtr Band(int min, int max, const char* desc, bool start = true, bool notice = true) {
    auto b = std::make_shared<PassedLevelDescCfg>();
    b->MinLevel = min;
    b->MaxLevel = max;
    b->Desc = desc;
    b->IsStartLevel = start;
    b->IsNotice = notice;
    return b;
}
}  // namespace

// The lower end belongs to a band and the upper end does not. Level 10 is therefore in B although
// A also names 10, and level 20 is past B, which gives an empty text.
TEST(Milestones, GetDescFindsTheBandHoldingTheLevel) {
    PassedLevelDescData data;
    data.PassedLevelDescCfgList = {Band(1, 10, "A"), Band(10, 20, "B")};
    EXPECT_EQ(data.GetDesc(1), "A");
    EXPECT_EQ(data.GetDesc(9), "A");
    EXPECT_EQ(data.GetDesc(10), "B");
    EXPECT_EQ(data.GetDesc(20), "");
    EXPECT_EQ(data.GetDesc(0), "");
}

TEST(Milestones, TheLastNoticedStartBandAtOrBelowTheLevel) {
    PassedLevelDescData data;
    data.PassedLevelDescCfgList = {Band(1, 10, "A"), Band(10, 20, "B"), Band(20, 30, "C")};
    // A starts at 1 and B at 10, both at or below 15, while C starts at 20. B is the last that
    // qualifies.
    EXPECT_EQ(data.GetMaxPassedLevelDescCfg(15)->Desc, "B");
    EXPECT_EQ(data.GetMaxPassedLevelDescCfg(20)->Desc, "C");
    EXPECT_EQ(data.GetMaxPassedLevelDescCfg(0), nullptr);
    // Changes the band in place through its shared pointer, so the changes add up. Without B the
    // lookup falls back to A, although 15 is beyond A's upper end of 10: that end plays no part
    // here. Once A is cleared as well, nothing is left and the result is null.
    data.PassedLevelDescCfgList[1]->IsNotice = false;
    EXPECT_EQ(data.GetMaxPassedLevelDescCfg(15)->Desc, "A");
    data.PassedLevelDescCfgList[0]->IsStartLevel = false;
    EXPECT_EQ(data.GetMaxPassedLevelDescCfg(15), nullptr);
}

TEST(GameDefineTunables, InitRestoresTheDefaults) {
    // All three values differ from the defaults, so Init has to write each of them for the checks
    // to pass.
    GameDefine::AnimalMoveDuration = 2.0f;
    GameDefine::AnimalRefreshInterval = 0.25f;
    GameDefine::ReviveCount = 7.0f;
    GameDefine::Init();
    EXPECT_EQ(GameDefine::AnimalMoveDuration, 5.0f);
    EXPECT_EQ(GameDefine::AnimalRefreshInterval, 1.0f);
    EXPECT_EQ(GameDefine::ReviveCount, 1.0f);
}
