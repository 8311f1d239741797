// Content made to break the loader and checker: deep nesting, huge and negative
// numbers, very long strings, broken UTF-8, huge level lists, links out of the
// content folder and files that are not files. Each ends in a clear problem
// line or in content that loads, never in a crash, a hang or unbounded memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>  // for mkfifo

#include "content/ContentChecker.h"
#include "content/ContentLoader.h"
#include "rules/ContentFolder.h"

using rules_test::ContentFolder;
using rules_test::Lines;

namespace {
// Writes malformed or extreme files into a ContentFolder, which already holds a small content set,
// then runs ContentChecker::CheckFolder or ContentLoader::Load on it. Lines joins the reported
// problems into one text, and the tests search that text for an expected fragment. Nested and
// LevelsFile build the JSON texts that go into the folder. Table cases get a fresh folder for each
// row, so a broken file cannot influence the next row. Other tests check the opposite side: a very
// long level list and a link inside the folder must load without a problem line.
std::string Nested(size_t depth, const std::string& inner = "") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}
// Pastes the text unescaped between the list brackets, so a caller can pass one level, many levels
// joined by commas, or text that is not JSON at all.
std::string LevelsFile(const std::string& level) { return R"({"List": [)" + level + "]}"; }
}  // namespace

// The expected text is a fragment, not the whole line. It can therefore stop before a part that
// varies, such as a file size, or start after the "levels/b.json: level 3:" prefix. The level is
// number 3 because levels/a.json supplies the first two.
TEST(HostileContent, EachBrokenFileGivesAClearProblemLine) {
    struct Case {
        const char* name;
        std::string file;
        std::string text;
        std::string expected;
    };
    // Far longer than the 400 bytes allowed for a problem line below, yet under the loader's file
    // size limit. The long name itself is thus what gets reported, and it has to be cut.
    const std::string longName(200000, 'x');
    // The number rows separate several limits. 1e400 does not fit a double and fails as JSON; the
    // 30-digit integer passes as JSON but is no whole number for the field; -9223372036854775808
    // fits 64 bits but not 32; 1e39 fits a double but exceeds the largest float, about 3.4e38. The
    // row of 300 \x7f bytes prints four characters for each byte, 1200 in all, so a cut that
    // counted input bytes would let the line grow past 400.
    const Case cases[] = {
        {"deep nesting in a level field", "levels/b.json", LevelsFile(R"({"TotalCount": )" + Nested(100000) + "}"),
         "levels/b.json: is not valid JSON: nests deeper than 64"},
        {"deep nesting of the whole file", "content.json", Nested(1000000),
         "content.json: is not valid JSON: nests deeper than 64"},
        {"deep objects", "questions.json", std::string(50000, '{') + std::string(50000, '}'),
         "questions.json: is not valid JSON"},
        {"a list where a number goes", "levels/b.json", LevelsFile(R"({"TotalCount": [[1, 2], 3]})"),
         "List[0].TotalCount: must be a whole number, not a list of 2"},
        {"an object where a string goes", "milestones.json", R"({"PassedLevelDescCfgList": [{"Desc": {"a": 1}}]})",
         "PassedLevelDescCfgList[0].Desc: must be a string, not an object of 1 fields"},
        {"a number beyond double", "levels/b.json", LevelsFile(R"({"TotalCount": 1e400})"),
         "levels/b.json: is not valid JSON"},
        {"a number beyond 64 bits", "levels/b.json", LevelsFile(R"({"TotalCount": 123456789012345678901234567890})"),
         "List[0].TotalCount: must be a whole number"},
        {"a huge negative count", "levels/b.json", LevelsFile(R"({"TotalCount": -9223372036854775808})"),
         "List[0].TotalCount: -9223372036854775808 is outside the 32-bit range"},
        {"a float too big for single precision", "levels/b.json", LevelsFile(R"({"Interval": 1e39})"),
         "List[0].Interval: must be a number, not 1e+39"},
        {"a very long point name", "levels/b.json", LevelsFile(R"({"BeginPosList": [")" + longName + R"("]})"),
         "List[0].BeginPosList[0]: \"xxxxxxxx"},
        {"a very long unknown field", "levels/b.json", LevelsFile(R"({")" + longName + R"(": 1})"),
         "levels/b.json: level 3: List[0].xxxxxxxx"},
        {"a value of broken UTF-8", "levels/b.json", LevelsFile("{\"BeginPosList\": [\"top_\xff\"]}"),
         "levels/b.json: is not valid JSON"},
        {"control characters in a point name", "levels/b.json", LevelsFile(R"({"BeginPosList": ["top\u001b[2J"]})"),
         "List[0].BeginPosList[0]: \"top\\x1b[2J\" is not a start point"},
        {"control characters in a question name", "levels/b.json",
         LevelsFile(R"({"QuestionCfgList": ["count\u0007\u009b"]})"), "unknown question \"count\\x07\\u009b\""},
        {"a long point name of control characters, each printed four wide", "levels/b.json",
         LevelsFile(R"({"BeginPosList": [")" + std::string(300, '\x7f') + R"("]})"), "\\x7f\\x7f"},
        {"a file above the size limit", "levels/b.json",
         LevelsFile(R"({"BeginPosList": [")" + std::string(ContentLoader::kMaxFileBytes, 'y') + R"("]})"),
         "levels/b.json: is " },
    };
    for (const auto& c : cases) {
        ContentFolder folder;
        folder.Write(c.file, c.text);
        GameContent content;
        const std::vector<ContentError> errors = ContentChecker::CheckFolder(folder.Dir(), content);
        const std::string lines = Lines(errors);
        // The failure output is cut to 2000 characters, because some inputs here are hundreds of
        // thousands of characters long.
        EXPECT_NE(lines.find(c.expected), std::string::npos) << c.name << "\nexpected: " << c.expected << "\ngot:\n"
                                                             << lines.substr(0, 2000);
        // These two checks run over all reported lines, not just the one that matched, so an
        // additional problem line also has to be short and printable.
        for (const auto& e : errors) {
            const std::string line = e.ToString();
            EXPECT_LE(line.size(), 400u) << c.name;
            // A raw escape byte would be acted on by a terminal that shows the line. It must
            // appear as the four characters \x1b instead.
            EXPECT_EQ(line.find('\x1b'), std::string::npos) << c.name;
        }
    }
}

// These numbers fit 32 bits, so they get past the loader's range check and reach the checker's own
// rules. Even -2147483648, the lowest 32-bit value, is reported as outside 1-3 and not as outside
// the 32-bit range.
TEST(HostileContent, CountsOutsideTheirRulesAreNamedByTheChecker) {
    const struct {
        const char* level;
        const char* expected;
    } cases[] = {
        {R"({"TotalCount": -5, "QuestionCfgList": ["count"]})", "List[0].TotalCount: -5 is below 1"},
        {R"({"TotalCount": 2147483647, "QuestionCfgList": ["count"]})", "List[0].TotalCount: 2147483647 is above 100"},
        {R"({"AnimalTypeCount": -2147483648, "QuestionCfgList": ["count"]})",
         "List[0].AnimalTypeCount: -2147483648 is outside 1-3"},
    };
    for (const auto& c : cases) {
        ContentFolder folder;
        folder.Write("levels/b.json", LevelsFile(c.level));
        GameContent content;
        const std::string lines = Lines(ContentChecker::CheckFolder(folder.Dir(), content));
        EXPECT_NE(lines.find(c.expected), std::string::npos) << "expected: " << c.expected << "\ngot:\n" << lines;
    }
    // The question file is replaced as a whole, so "count" and "food" are defined here with
    // extreme values. The level in levels/a.json names both, which puts both in use when the
    // folder is checked.
    ContentFolder folder;
    folder.Write("questions.json", R"({"count": {"Kind": "StatQuestionCfg", "Percent": 2147483647},
                                       "food": {"Kind": "WhoGetFoodQuestionCfg", "Percent": -2147483648,
                                                "FoodTypeCount": 2147483647}})");
    folder.Write("levels/a.json", LevelsFile(R"({"QuestionCfgList": ["count", "food"]})"));
    GameContent content;
    const std::string lines = Lines(ContentChecker::CheckFolder(folder.Dir(), content));
    EXPECT_NE(lines.find("food.Percent: -2147483648 is below 0"), std::string::npos) << lines;
    EXPECT_NE(lines.find("FoodTypeCount 2147483647, above the 3 food kinds"), std::string::npos) << lines;
}

TEST(HostileContent, AHundredThousandLevelsLoadAndCheck) {
    ContentFolder folder;
    std::string list;
    // The first entry (i = 0) goes in without a leading comma and the others with one, which keeps
    // the joined text valid JSON.
    for (int i = 0; i < 100000; ++i) list += i ? R"(,{"QuestionCfgList":["count"]})" : R"({"QuestionCfgList":["count"]})";
    folder.Write("levels/a.json", LevelsFile(list));
    GameContent content;
    const std::vector<ContentError> errors = ContentChecker::CheckFolder(folder.Dir(), content);
    EXPECT_TRUE(errors.empty()) << Lines(errors).substr(0, 2000);
    // 100000 levels come from the rewritten levels/a.json and one more from the folder's own
    // levels/b.json.
    EXPECT_EQ(content.LevelCount(), 100001);
}

// Calls the loader directly, since refusing a path is its work and needs no checker rules.
TEST(HostileContent, LinksOutOfTheFolderAndFilesThatAreNotFilesAreRefused) {
    namespace fs = std::filesystem;
    // Declared before the table because the lambdas capture it by reference. Its files exist and
    // hold good content, so a refused link is refused for where it leads and not for a missing
    // target.
    ContentFolder outside;  // a second folder standing for anything outside the content
    const struct {
        const char* name;
        std::function<void(ContentFolder&)> make;
        const char* expected;
    } cases[] = {
        {"a link to a file outside",
         [&](ContentFolder& f) {
             // The file has to go first: create_symlink fails when the path already exists.
             f.Remove("levels/b.json");
             fs::create_symlink(fs::path(outside.Dir()) / "levels/b.json", fs::path(f.Dir()) / "levels/b.json");
         },
         "levels/b.json: cannot be read: it leads out of the content folder"},
        {"a linked folder outside",
         [&](ContentFolder& f) {
             // Here the level files are ordinary files and only their parent folder is a link, so
             // checking the last path component alone would miss it.
             fs::remove_all(fs::path(f.Dir()) / "levels");
             fs::create_directory_symlink(fs::path(outside.Dir()) / "levels", fs::path(f.Dir()) / "levels");
         },
         "levels/a.json: cannot be read: it leads out of the content folder"},
        {"a link to a device",
         [](ContentFolder& f) {
             f.Remove("milestones.json");
             // Reading /dev/zero has no end. The device also lies outside the folder, but the
             // expected line names the file type as the reason.
             fs::create_symlink("/dev/zero", fs::path(f.Dir()) / "milestones.json");
         },
         "milestones.json: cannot be read: it is not a regular file"},
        {"a FIFO",
         [](ContentFolder& f) {
             f.Remove("questions.json");
             // Opening a FIFO for reading normally blocks until a writer opens it. Nothing writes
             // here, so a loader that opened it in the plain way would hang the test.
             ASSERT_EQ(::mkfifo((fs::path(f.Dir()) / "questions.json").c_str(), 0600), 0);
         },
         "questions.json: cannot be read: it is not a regular file"},
        {"a folder in place of a file",
         [](ContentFolder& f) {
             f.Remove("levels/b.json");
             fs::create_directory(fs::path(f.Dir()) / "levels/b.json");
         },
         "levels/b.json: cannot be read: it is not a regular file"},
    };
    for (const auto& c : cases) {
        ContentFolder folder;
        c.make(folder);
        const std::string lines = Lines(ContentLoader::Load(folder.Dir()).Errors);
        EXPECT_NE(lines.find(c.expected), std::string::npos) << c.name << "\nexpected: " << c.expected << "\ngot:\n"
                                                             << lines;
    }
}

TEST(HostileContent, ALinkThatStaysInsideTheFolderIsFollowed) {
    namespace fs = std::filesystem;
    ContentFolder folder;
    // Moves the level file out of levels/ to the folder's root, leaving the link made next as the
    // way to reach it from there.
    fs::rename(fs::path(folder.Dir()) / "levels/b.json", fs::path(folder.Dir()) / "b_real.json");
    // A relative link target is resolved from the directory holding the link, here levels/, so
    // "../" leads to the content root and stays inside it.
    fs::create_symlink("../b_real.json", fs::path(folder.Dir()) / "levels/b.json");
    const GameContent content = ContentLoader::Load(folder.Dir());
    EXPECT_TRUE(content.Errors.empty()) << Lines(content.Errors);
    // Two levels from levels/a.json and one through the link, the same total as with the file in
    // its usual place.
    EXPECT_EQ(content.LevelCount(), 3);
}
