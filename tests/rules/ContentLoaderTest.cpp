// Loading content folders: the records and defaults of a valid set, and a
// clear problem naming file, level and field for every kind of malformed
// content, never a crash.
#include <gtest/gtest.h>

#include "content/ContentLoader.h"
#include "config/SequenceQuestionCfg.h"
#include "config/StatQuestionCfg.h"
#include "config/WhoGetFoodQuestionCfg.h"
#include "rules/ContentFolder.h"

using rules_test::ContentFolder;
using rules_test::Lines;

TEST(ContentLoading, AValidFolderGivesTheLevelsInOrderWithDefaultsForLeftOutFields) {
    ContentFolder folder;
    const GameContent c = ContentLoader::Load(folder.Dir());
    // The checks below index into the lists and follow pointers, so the test stops here if loading
    // failed.
    ASSERT_TRUE(c.Errors.empty()) << Lines(c.Errors);
    ASSERT_EQ(c.LevelLists.size(), 2u);
    // Two levels from a.json and one from b.json.
    ASSERT_EQ(c.LevelCount(), 3);
    EXPECT_EQ(c.Questions.size(), 5u);

    const LevelCfg& first = *c.LevelLists[0]->List[0];
    EXPECT_EQ(first.TotalCount, 3);
    EXPECT_EQ(first.AnimalTypeCount, 1);
    EXPECT_TRUE(first.IsHelpStr);
    EXPECT_EQ(first.BeginPosList, (std::vector<std::string>{"top_1", "top_2"}));  // defaults
    // FoodPosList is left out of the first level, so these three points are the default.
    EXPECT_EQ(first.FoodPosList.size(), 3u);
    EXPECT_EQ(first.Interval, 1.0f);

    const LevelCfg& second = *c.LevelLists[0]->List[1];
    EXPECT_EQ(second.BeginPosList, std::vector<std::string>{"top_3"});
    EXPECT_EQ(second.EndPosList, (std::vector<std::string>{"bottom_3", "bottom_1"}));
    EXPECT_EQ(second.Interval, 0.5f);
    EXPECT_EQ(second.TotalCount, 5);
    // The 2 is the FoodTypeCount of "food", the second question this level lists.
    EXPECT_EQ(second.GetFoodTypeCount(), 2);
    // One configuration shared by several levels is one object.
    EXPECT_EQ(first.QuestionCfgList[0], second.QuestionCfgList[0]);
    EXPECT_EQ(first.QuestionCfgList[0]->Percent, 40);

    const LevelCfg& third = *c.LevelLists[1]->List[0];
    ASSERT_EQ(third.QuestionCfgList.size(), 4u);
    // The list holds pointers to the common base type, so the cast shows that the Kind text chose
    // the right class.
    auto order = std::dynamic_pointer_cast<SequenceQuestionCfg>(third.QuestionCfgList[0]);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->SequenceAnimalCnt, 4);
    // "order" gives no Percent in questions.json, so 50 is the default, unlike the 40 written for
    // "count".
    EXPECT_EQ(order->Percent, 50);
    // This level asks no WhoGetFoodQuestionCfg, yet it counts as one with food; its list does hold
    // "start_food".
    EXPECT_TRUE(third.IsWithFood());

    // Levels runs on across the files: index 2 is level 3, which is entry 0 of the second file.
    // FileOf and QuestionNames lead from such a record back to the names used in the content.
    EXPECT_EQ(c.FileOf(c.Levels[2]), "levels/b.json");
    EXPECT_EQ(c.Files, (std::vector<std::string>{"levels/a.json", "levels/b.json"}));
    EXPECT_EQ(c.Levels[2].Level, 3);
    EXPECT_EQ(c.Levels[2].Entry, 0);
    EXPECT_EQ(c.QuestionNames(c.Levels[2]), (std::vector<std::string>{"order", "route", "count", "start_food"}));

    const auto& bands = c.PassedLevelDesc->PassedLevelDescCfgList;
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0]->Desc, "起步");
    EXPECT_FALSE(bands[0]->IsNotice);
    EXPECT_TRUE(bands[1]->IsNotice);  // default
    // Level 3 is the MaxLevel of the first band and the MinLevel of the second, and the second
    // band wins.
    EXPECT_EQ(c.PassedLevelDesc->GetDesc(3), "进阶");
}

TEST(ContentLoading, MalformedContentIsNamedByFileLevelAndField) {
    struct Case {
        const char* file;  // written with `text`, or removed when text is null
        const char* text;
        const char* expected;
    };
    // In the cut-off content.json the text is 16 characters long, so column 17 is the place just
    // past its end. Problems inside b.json say level 3 because a.json supplies levels 1 and 2. The
    // entry 7 is no level at all, so its line gives List[0] without a level number. 3000000000 is
    // a whole number but lies above 2147483647, the largest 32-bit value, and must be refused
    // rather than wrapped.
    const Case cases[] = {
        {"content.json", nullptr, "content.json: cannot be read: there is no such file"},
        {"content.json", "{\"LevelLists\": [", "content.json: is not valid JSON: parse error at line 1, column 17"},
        {"content.json", "[1, 2]", "content.json: (top): must be a JSON object"},
        {"content.json", R"({"LevelLists": ["levels/a.json"], "PassedLevelDesc": "milestones.json"})",
         "content.json: Questions: is missing"},
        {"content.json", R"({"LevelLists": "levels/a.json", "Questions": "questions.json", "PassedLevelDesc": "milestones.json"})",
         "content.json: LevelLists: must be a list of strings"},
        {"content.json", R"({"LevelLists": ["../a.json"], "Questions": "questions.json", "PassedLevelDesc": "milestones.json"})",
         "content.json: LevelLists[0]: \"../a.json\" must be a path inside the content folder"},
        {"content.json", R"({"LevelLists": ["/etc/hosts"], "Questions": "questions.json", "PassedLevelDesc": ""})",
         "content.json: LevelLists[0]: \"/etc/hosts\" must be a path inside the content folder"},
        {"content.json", R"({"LevelLists": [], "Questions": "questions.json", "PassedLevelDesc": ""})",
         "content.json: PassedLevelDesc: must name a file"},
        {"levels/b.json", nullptr, "levels/b.json: cannot be read: there is no such file"},
        {"levels/b.json", "{\"List\": [{\"TotalCount\": 3,}]}", "levels/b.json: is not valid JSON: parse error at line 1"},
        {"levels/b.json", R"({"List": {"TotalCount": 3}})", "levels/b.json: List: must be a list of levels"},
        {"levels/b.json", R"({"Levels": []})", "levels/b.json: List: is missing"},
        {"levels/b.json", R"({"List": [{"TotalCount": "five"}]})",
         "levels/b.json: level 3: List[0].TotalCount: must be a whole number, not \"five\""},
        {"levels/b.json", R"({"List": [{"TotalCount": 2.5}]})", "levels/b.json: level 3: List[0].TotalCount: must be a whole number, not 2.5"},
        {"levels/b.json", R"({"List": [{"AnimalTypeCount": 3000000000}]})",
         "levels/b.json: level 3: List[0].AnimalTypeCount: 3000000000 is outside the 32-bit range"},
        {"levels/b.json", R"({"List": [{"Interval": "1"}]})", "levels/b.json: level 3: List[0].Interval: must be a number"},
        {"levels/b.json", R"({"List": [{"IsHelpStr": 1}]})", "levels/b.json: level 3: List[0].IsHelpStr: must be true or false, not 1"},
        {"levels/b.json", R"({"List": [{"BeginPosList": ["top_1", 2]}]})",
         "levels/b.json: level 3: List[0].BeginPosList[1]: must be a string, not 2"},
        {"levels/b.json", R"({"List": [{"QuestionCfgList": ["count", "nope"]}]})",
         "levels/b.json: level 3: List[0].QuestionCfgList[1]: unknown question \"nope\""},
        {"levels/b.json", R"({"List": [{"TotalCont": 4}]})", "levels/b.json: level 3: List[0].TotalCont: is not a known field"},
        {"levels/b.json", R"({"List": [7, {"TotalCount": "x"}]})", "levels/b.json: List[0]: must be a JSON object (a level)"},
        {"questions.json", R"({"count": {"Kind": "CountQuestion"}})", "questions.json: count.Kind: unknown kind \"CountQuestion\""},
        {"questions.json", R"({"count": {"Percent": 5}})", "questions.json: count.Kind: is missing"},
        {"questions.json", R"({"count": {"Kind": "StatQuestionCfg", "FoodTypeCount": 2}})",
         "questions.json: count.FoodTypeCount: is not a known field"},
        {"questions.json", R"({"count": {"Kind": "StatQuestionCfg", "Percent": "many"}})",
         "questions.json: count.Percent: must be a whole number"},
        {"questions.json", R"({"count": 3})", "questions.json: count: must be a JSON object"},
        {"questions.json", R"(["count"])", "questions.json: (top): must be a JSON object of named question configurations"},
        {"milestones.json", R"({"PassedLevelDescCfgList": [{"MinLevel": "one"}]})",
         "milestones.json: PassedLevelDescCfgList[0].MinLevel: must be a whole number"},
        {"milestones.json", R"({"Bands": []})", "milestones.json: PassedLevelDescCfgList: is missing"},
        {"milestones.json", "\xff\xfe", "milestones.json: is not valid JSON"},
    };
    for (const auto& c : cases) {
        ContentFolder folder;
        if (c.text)
            folder.Write(c.file, c.text);
        else
            folder.Remove(c.file);
        // Load is called directly, without ContentChecker, so the lines come from reading the
        // files and not from the rules on their values.
        const GameContent content = ContentLoader::Load(folder.Dir());
        const std::string lines = Lines(content.Errors);
        // Some cases have more than one problem, such as "/etc/hosts" together with an empty
        // PassedLevelDesc, so the expected line only has to be among those reported.
        EXPECT_NE(lines.find(c.expected), std::string::npos) << "expected: " << c.expected << "\ngot:\n" << lines;
    }
}

TEST(ContentLoading, WhatCouldBeReadIsKeptAroundABrokenPart) {
    ContentFolder folder;
    // Entry 0 has one bad field, entry 1 is not an object and entry 2 is sound. None of them lists
    // questions, which is a matter for the checker and adds no error here.
    folder.Write("levels/a.json", R"({"List": [{"TotalCount": "x", "AnimalTypeCount": 2}, 5, {"TotalCount": 7}]})");
    const GameContent c = ContentLoader::Load(folder.Dir());
    ASSERT_EQ(c.LevelCount(), 3);  // two of a.json, one of b.json
    EXPECT_EQ(c.LevelLists[0]->List[0]->TotalCount, 5);  // the default stands in for the broken value
    EXPECT_EQ(c.LevelLists[0]->List[0]->AnimalTypeCount, 2);
    // The entry 5 is dropped without leaving a gap, so the file's entry 2 becomes List[1] in
    // memory.
    EXPECT_EQ(c.LevelLists[0]->List[1]->TotalCount, 7);
    // Entry keeps the index within the file, 2, while Level counts only the levels kept, also 2
    // here. Without the stored Entry a later message would point at List[1], the broken value,
    // instead of the level meant.
    EXPECT_EQ(c.Levels[1].Entry, 2);
    EXPECT_EQ(c.Levels[1].Level, 2);
    // One error for the text "x" and one for the entry 5.
    EXPECT_EQ(c.Errors.size(), 2u) << Lines(c.Errors);
}

TEST(ContentLoading, AMissingQuestionFileIsReportedOnceNotAtEveryReference) {
    ContentFolder folder;
    folder.Remove("questions.json");
    const GameContent c = ContentLoader::Load(folder.Dir());
    // The three levels name questions seven times in all (1 + 2 + 4). Reporting each name as
    // unknown would bury the real cause under seven more lines.
    EXPECT_EQ(c.Errors.size(), 1u) << Lines(c.Errors);
    EXPECT_EQ(c.LevelCount(), 3);
    // A name that cannot be resolved is left out of the list rather than kept as a null pointer.
    EXPECT_TRUE(c.LevelLists[0]->List[0]->QuestionCfgList.empty());
}
