// The one-pass reader of plain level lists against the JSON tree reader: every
// list loads to the same levels and the same problem lines whichever reads it.
// A list whose "List" key is written with an escape is the same JSON, but not
// plain, so the loader reads it through the tree: that copy is the reference.
#include <gtest/gtest.h>

#include <cstring>
#include <fmt/ranges.h>

#include "content/ContentChecker.h"
#include "content/ContentLoader.h"
#include "content/PlainLevelList.h"
#include "rules/ContentFolder.h"

using rules_test::ContentFolder;
using rules_test::Lines;

namespace {
// Everything loaded and reported, one a line.
std::string Loaded(const std::string& list) {
    // The text under test replaces levels/b.json, and the folder's other files stay as they are.
    // Their levels and questions show up in the result too, equally for both readers.
    ContentFolder folder;
    folder.Write("levels/b.json", list);
    GameContent content;
    const auto errors = ContentChecker::CheckFolder(folder.Dir(), content);
    std::string all = Lines(errors);
    for (const auto& s : content.Levels) {
        const LevelCfg& l = *s.Cfg;
        // The interval is compared by its bits, since a printed or compared float can hide a
        // difference: 0 and -0 are equal as floats, but their bits are 00000000 and 80000000.
        // Copying with memcpy is the well-defined way to get at them.
        uint32_t interval = 0;
        std::memcpy(&interval, &l.Interval, sizeof interval);
        all += fmt::format("{} {} #{}: {} {} {:08x} {} |", content.FileOf(s), s.Entry, s.Level, l.TotalCount, l.AnimalTypeCount,
                           interval, l.IsHelpStr);
        for (const auto* points : {&l.BeginPosList, &l.EndPosList, &l.FoodPosList})
            all += fmt::format(" {}", fmt::join(*points, ","));
        all += fmt::format(" | {} |", fmt::join(content.QuestionNames(s), ","));
        // Compares pointers, so a level must refer to the shared "count" configuration itself; one
        // with equal fields would be printed as "other". The names are printed just before,
        // because "other" does not tell the remaining questions apart.
        for (const auto& cfg : l.QuestionCfgList) all += cfg == content.Questions.at("count") ? " count" : " other";
        all += "\n";
    }
    return all;
}

std::string ThroughTheTree(std::string list) {
    const auto at = list.find("\"List\"");
    EXPECT_NE(at, std::string::npos);
    return list.replace(at, 6, "\"\\u004cist\"");
}

// The irregular count has a meaning only for a plain list. The rows that are not plain carry 0,
// which is not compared.
struct Case {
    const char* what;
    const char* list;
    bool plain;     // the reader takes the text (else the loader reads it all through the tree)
    int irregular;  // entries it hands back unread (an unknown question is the loader's to find)
};

// An entry is handed back as a whole, however many of its fields are irregular. All 11 levels with
// wrong types count. Of the four with unknown or repeated fields 3 count, because the unknown
// question "nope" is still a well-formed name. Among the entries that are not levels, 5 of 6
// count, as {"TotalCount": 2} is a proper level.
const Case kCases[] = {
    {"every field, each of its type", R"({"List": [{"BeginPosList": ["top_1", "top_3"], "EndPosList": ["bottom_2"],
        "FoodPosList": [], "TotalCount": 7, "Interval": 0.25, "AnimalTypeCount": 2,
        "QuestionCfgList": ["count", "food", "count"], "IsHelpStr": false}, {}, {"IsHelpStr": true}]})", true, 0},
    {"an empty list", R"( {"List":[]} )", true, 0},
    {"spacing of every kind", "{\n\t\"List\" :\r\n[ { \"TotalCount\" : 4 } ,{\"QuestionCfgList\":[\"route\"]}\n]\n}\n", true, 0},
    {"numbers the way the tree reads them", R"({"List": [{"Interval": -0}, {"Interval": 3}, {"Interval": 1e-2},
        {"Interval": 12345678901234567890}, {"Interval": 123456789012345678901234567890}, {"Interval": -2.5E+1},
        {"TotalCount": -0, "AnimalTypeCount": -2147483648}, {"TotalCount": 2147483647}]})", true, 0},
    {"values of the wrong type", R"({"List": [{"TotalCount": 2.0}, {"TotalCount": 1e2}, {"TotalCount": 2147483648},
        {"Interval": 1e39}, {"Interval": 1e400}, {"Interval": "1"}, {"IsHelpStr": 1}, {"IsHelpStr": null},
        {"BeginPosList": "top_1"}, {"EndPosList": ["bottom_1", 2, {"a": [1]}]}, {"QuestionCfgList": [[]]}]})", true, 11},
    {"unknown, unknown question and twice-given fields", R"({"List": [{"TotalCont": 3}, {"QuestionCfgList": ["nope", "count"]},
        {"TotalCount": 3, "TotalCount": 9}, {"QuestionCfgList": ["count"], "QuestionCfgList": []}]})", true, 3},
    {"entries that are not levels", R"({"List": [7, "level", [1, 2], null, {"TotalCount": 2}, true]})", true, 5},
    {"names outside the plain strings", R"({"List": [{"BeginPosList": ["top\u005f1"]}]})", false, 0},
    {"a name in UTF-8", R"({"List": [{"BeginPosList": ["顶_1"]}]})", false, 0},
    {"another field at the top", R"({"List": [{}], "Other": 1})", false, 0},
    {"broken JSON after good levels", R"({"List": [{"TotalCount": 3}, {"TotalCount": 4}, {"TotalCount": }]})", false, 0},
    {"a number that is not JSON", R"({"List": [{"TotalCount": 3}, {"Interval": 01}]})", false, 0},
    {"text after the list", R"({"List": [{"TotalCount": 3}]} x)", false, 0},
    {"a list that does not end", R"({"List": [{"TotalCount": 3})", false, 0},
    {"a level nested past the reader's depth", R"({"List": [{"Extra": [[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]}]})", false, 0},
};
}  // namespace

TEST(PlainLevelList, EveryListLoadsAsTheTreeReaderLoadsIt) {
    for (const auto& c : kCases) {
        int irregular = 0;
        // Plain on an entry and the result of Read are separate answers: a list can be read in one
        // pass and still hand back entries, each adding 1 here.
        const bool plain = PlainLevelList::Read(c.list, [&](const PlainLevelList::Entry& e) { irregular += !e.Plain; });
        EXPECT_EQ(plain, c.plain) << c.what;
        // A list that is not plain goes through the tree in either spelling, so comparing the two
        // would set the tree reader against itself.
        if (plain) {
            EXPECT_EQ(irregular, c.irregular) << c.what;
            EXPECT_EQ(Loaded(c.list), Loaded(ThroughTheTree(c.list))) << c.what;
        }
    }
}

// The text runs from an entry's first character to its last, without the spaces and commas around
// it. The "]" inside the string must not close the array, and the bare 5 shows that an entry need
// not be an object. The well-formed first level has its text filled in as well.
TEST(PlainLevelList, AnEntryHandedBackIsItsWholeText) {
    std::vector<std::string> texts;
    ASSERT_TRUE(PlainLevelList::Read(R"({"List": [ {"TotalCount": 3} , {"Zed": {"a": [1, "]"]}}, 5 ]})",
                                     [&](const PlainLevelList::Entry& e) { texts.emplace_back(e.Text); }));
    EXPECT_EQ(texts, (std::vector<std::string>{R"({"TotalCount": 3})", R"({"Zed": {"a": [1, "]"]}})", "5"}));
}
