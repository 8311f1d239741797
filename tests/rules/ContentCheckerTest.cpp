// The content rules: every broken rule of a level gives one line naming the
// file, the level number and the field; clean content gives none.
#include <gtest/gtest.h>

#include "content/ContentChecker.h"
#include "rules/ContentFolder.h"

using rules_test::ContentFolder;
using rules_test::Lines;

namespace {
// The broken level goes second in levels/a.json, so it is level 2, List[1].
std::vector<ContentError> CheckWithSecondLevel(const std::string& level) {
    // The folder starts as the valid set and only three of its files are replaced. content.json
    // and milestones.json stay as they were, so an error found here comes from the level passed in
    // or from a question it names.
    ContentFolder folder;
    // order_0, food_0 and food_4 hold values out of range, yet a level that does not name them
    // still gives no line for them: such counts are checked through the levels that use the
    // question.
    folder.Write("questions.json", R"({"count": {"Kind": "StatQuestionCfg"},
        "zero": {"Kind": "StatQuestionCfg", "Percent": 0},
        "order_5": {"Kind": "SequenceQuestionCfg", "SequenceAnimalCnt": 5},
        "order_0": {"Kind": "SequenceQuestionCfg", "SequenceAnimalCnt": 0},
        "food_2": {"Kind": "WhoGetFoodQuestionCfg", "FoodTypeCount": 2},
        "food_4": {"Kind": "WhoGetFoodQuestionCfg", "FoodTypeCount": 4},
        "food_0": {"Kind": "WhoGetFoodQuestionCfg", "FoodTypeCount": 0}})");
    // The level is pasted in as raw JSON text, so it must be one complete object. List[0] asks
    // only "count" and breaks no rule.
    folder.Write("levels/a.json", R"({"List": [{"QuestionCfgList": ["count"]}, )" + level + "]}");
    // This file has to be replaced too: the valid set's b.json names "order", "route" and
    // "start_food", which the questions above do not define, and those unknown names would add
    // lines to every case.
    folder.Write("levels/b.json", R"({"List": [{"QuestionCfgList": ["count"]}]})");
    GameContent content;
    return ContentChecker::CheckFolder(folder.Dir(), content);
}
}  // namespace

TEST(ContentRules, TheSmallValidSetPasses) {
    ContentFolder folder;
    GameContent content;
    // The other tests rest on this result: a line they find can be put down to their own change
    // only because the untouched set gives none.
    const auto errors = ContentChecker::CheckFolder(folder.Dir(), content);
    EXPECT_TRUE(errors.empty()) << Lines(errors);
}

TEST(ContentRules, EachBrokenRuleIsOneLine) {
    struct Case {
        const char* level;
        const char* expected;
    };
    // Fields a case leaves out take their defaults, and some cases depend on that. order_5 needs
    // TotalCount 4 because the default of 5 would be enough for it. food_4 asks for more items
    // than the three default points, yet gives only the line about food kinds. "missing" comes
    // after "count" so that the level still has a question to draw and the line about a positive
    // Percent stays away.
    const Case cases[] = {
        {R"({"BeginPosList": [], "QuestionCfgList": ["count"]})", "List[1].BeginPosList: is empty"},
        {R"({"EndPosList": [], "QuestionCfgList": ["count"]})", "List[1].EndPosList: is empty"},
        {R"({"BeginPosList": ["top_1", "top_4"], "QuestionCfgList": ["count"]})",
         "List[1].BeginPosList[1]: \"top_4\" is not a start point (top_1, top_2 or top_3)"},
        {R"({"EndPosList": ["top_1"], "QuestionCfgList": ["count"]})",
         "List[1].EndPosList[0]: \"top_1\" is not an end point"},
        {R"({"FoodPosList": ["mid_1", "middle"], "QuestionCfgList": ["count"]})",
         "List[1].FoodPosList[1]: \"middle\" is not a food point"},
        {R"({"AnimalTypeCount": 4, "QuestionCfgList": ["count"]})", "List[1].AnimalTypeCount: 4 is outside 1-3"},
        {R"({"AnimalTypeCount": 0, "QuestionCfgList": ["count"]})", "List[1].AnimalTypeCount: 0 is outside 1-3"},
        {R"({"TotalCount": 0, "QuestionCfgList": ["count"]})", "List[1].TotalCount: 0 is below 1"},
        {R"({"FoodPosList": ["mid_1"], "QuestionCfgList": ["food_2"]})", "List[1].FoodPosList: has 1 points for 2 food items"},
        {R"({"QuestionCfgList": ["count", "food_4"]})",
         "List[1].QuestionCfgList[1]: question \"food_4\" has FoodTypeCount 4, above the 3 food kinds"},
        {R"({"QuestionCfgList": ["food_0"]})", "List[1].QuestionCfgList: the food-winner level places no food"},
        {R"({"TotalCount": 4, "QuestionCfgList": ["order_5"]})",
         "List[1].QuestionCfgList[0]: question \"order_5\" has SequenceAnimalCnt 5, above TotalCount 4"},
        {R"({"QuestionCfgList": ["order_0"]})", "question \"order_0\" has SequenceAnimalCnt 0, below 1"},
        {R"({"QuestionCfgList": []})", "List[1].QuestionCfgList: holds no question with a positive Percent"},
        {R"({})", "List[1].QuestionCfgList: holds no question with a positive Percent"},
        {R"({"QuestionCfgList": ["zero"]})", "List[1].QuestionCfgList: holds no question with a positive Percent"},
        {R"({"QuestionCfgList": ["count", "missing"]})", "List[1].QuestionCfgList[1]: unknown question \"missing\""},
    };
    for (const auto& c : cases) {
        const auto errors = CheckWithSecondLevel(c.level);
        // Exactly one line is wanted, so a rule that also sets off a second one fails here. The
        // assert also guards errors[0] below, and a failure ends the whole test, leaving the later
        // cases unrun.
        ASSERT_EQ(errors.size(), 1u) << c.level << "\n" << Lines(errors);
        EXPECT_EQ(errors[0].File, "levels/a.json");
        // Level counts from 1 while the index in List[1] counts from 0, so both name the same
        // entry.
        EXPECT_EQ(errors[0].Level, 2);
        // A match anywhere in the line is enough, which lets the order_0 case leave out the field
        // path.
        EXPECT_NE(errors[0].ToString().find(c.expected), std::string::npos)
            << "expected: " << c.expected << "\ngot: " << errors[0].ToString();
    }
}

TEST(ContentRules, ALineNamesFileLevelAndField) {
    const auto errors = CheckWithSecondLevel(R"({"AnimalTypeCount": 4, "QuestionCfgList": ["count"]})");
    ASSERT_EQ(errors.size(), 1u);
    // The whole line is compared here, which pins the separators and the order of its parts; the
    // table above would accept extra text around its match.
    EXPECT_EQ(errors[0].ToString(), "levels/a.json: level 2: List[1].AnimalTypeCount: 4 is outside 1-3");
}

TEST(ContentRules, EveryRuleALevelBreaksIsReported) {
    const auto errors = CheckWithSecondLevel(
        R"({"BeginPosList": [], "EndPosList": ["x"], "TotalCount": -1, "AnimalTypeCount": 9, "QuestionCfgList": ["zero"]})");
    // The five are the empty BeginPosList, "x" as an end point, TotalCount -1, AnimalTypeCount 9,
    // and a question list whose only entry has Percent 0. One broken field must not stop the
    // checks of the next.
    EXPECT_EQ(errors.size(), 5u) << Lines(errors);
}

TEST(ContentRules, LevelsAreNumberedAcrossTheJoinedLists) {
    ContentFolder folder;
    // a.json keeps its two levels, so the single level here is number 2 + 1 = 3, while its path
    // still says List[0], its place within its own file.
    folder.Write("levels/b.json", R"({"List": [{"TotalCount": 0, "QuestionCfgList": ["count"]}]})");
    GameContent content;
    const auto errors = ContentChecker::CheckFolder(folder.Dir(), content);
    ASSERT_EQ(errors.size(), 1u) << Lines(errors);
    EXPECT_EQ(errors[0].ToString(), "levels/b.json: level 3: List[0].TotalCount: 0 is below 1");
}

TEST(ContentRules, MilestoneBandsAndWeights) {
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    };
    // The questions.json case repeats all five names of the valid set because the level files
    // still refer to them. In the first milestones case the second band starts at 1, below the 5
    // of the band before it; in the second, MinLevel 4 would need a MaxLevel of at least 5.
    const Case cases[] = {
        {"milestones.json", R"({"PassedLevelDescCfgList": [{"MinLevel": 5, "MaxLevel": 9}, {"MinLevel": 1, "MaxLevel": 5}]})",
         "milestones.json: PassedLevelDescCfgList[1].MinLevel: 1 comes after a band starting at 5"},
        {"milestones.json", R"({"PassedLevelDescCfgList": [{"MinLevel": 4, "MaxLevel": 4}]})",
         "milestones.json: PassedLevelDescCfgList[0].MaxLevel: 4 is not above MinLevel 4"},
        {"milestones.json", R"({"PassedLevelDescCfgList": [{"MinLevel": 0, "MaxLevel": 4}]})",
         "milestones.json: PassedLevelDescCfgList[0].MinLevel: 0 is below 1"},
        {"questions.json", R"({"count": {"Kind": "StatQuestionCfg", "Percent": -5}, "order": {"Kind": "SequenceQuestionCfg", "SequenceAnimalCnt": 4}, "route": {"Kind": "PathQuestionCfg"}, "food": {"Kind": "WhoGetFoodQuestionCfg", "FoodTypeCount": 2}, "start_food": {"Kind": "StatStartWithFoodQuestionCfg"}})",
         "questions.json: count.Percent: -5 is below 0"},
        {"content.json", R"({"LevelLists": [], "Questions": "questions.json", "PassedLevelDesc": "milestones.json"})",
         "content.json: LevelLists: holds no level"},
    };
    for (const auto& c : cases) {
        // A new folder for each case keeps one broken file from leaking into the next.
        ContentFolder folder;
        folder.Write(c.file, c.text);
        GameContent content;
        // The lines are searched as one text and not counted, so a case may raise further lines
        // beside the expected one.
        const std::string lines = Lines(ContentChecker::CheckFolder(folder.Dir(), content));
        EXPECT_NE(lines.find(c.expected), std::string::npos) << "expected: " << c.expected << "\ngot:\n" << lines;
    }
}
