// A content folder of the tests' own in the system's temporary folder, filled
// with a small valid content set that a test then breaks file by file.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>  // for a folder name of this process's own
#include <vector>

#include "config/ContentError.h"

namespace rules_test {

// The errors one a line, as --check-content prints them.
inline std::string Lines(const std::vector<ContentError>& errors) {
    // Each error ends with a newline, and no errors give an empty string.
    std::string all;
    for (const auto& e : errors) all += e.ToString() + "\n";
    return all;
}

class ContentFolder {
public:
    ContentFolder() {
        // The counter tells apart the folders of one process and the process id those of test
        // programs running at the same time, so no two live folders share a path.
        static std::atomic<int> counter{0};
        mDir = std::filesystem::temp_directory_path() /
               ("mp_rules_content_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        // A process id can come round again, so files left by an earlier run are cleared first.
        std::filesystem::remove_all(mDir);
        // Opening a file for writing creates no folders, so "levels" must exist before the level
        // files are written.
        std::filesystem::create_directories(mDir / "levels");
        Write("content.json", R"({"LevelLists": ["levels/a.json", "levels/b.json"],
                                  "Questions": "questions.json", "PassedLevelDesc": "milestones.json"})");
        Write("questions.json", R"({"count": {"Kind": "StatQuestionCfg", "Percent": 40},
                                    "order": {"Kind": "SequenceQuestionCfg", "SequenceAnimalCnt": 4},
                                    "route": {"Kind": "PathQuestionCfg"},
                                    "food": {"Kind": "WhoGetFoodQuestionCfg", "FoodTypeCount": 2},
                                    "start_food": {"Kind": "StatStartWithFoodQuestionCfg", "Percent": 10}})");
        Write("levels/a.json", R"({"List": [
            {"TotalCount": 3, "AnimalTypeCount": 1, "QuestionCfgList": ["count"], "IsHelpStr": true},
            {"BeginPosList": ["top_3"], "EndPosList": ["bottom_3", "bottom_1"], "FoodPosList": ["mid_2", "mid_1"],
             "Interval": 0.5, "QuestionCfgList": ["count", "food"]}]})");
        Write("levels/b.json", R"({"List": [{"QuestionCfgList": ["order", "route", "count", "start_food"]}]})");
        Write("milestones.json", R"({"PassedLevelDescCfgList": [
            {"MinLevel": 1, "MaxLevel": 3, "Desc": "起步", "IsStartLevel": true, "IsNotice": false},
            {"MinLevel": 3, "MaxLevel": 4, "Desc": "进阶", "IsStartLevel": true}]})");
    }
    ~ContentFolder() {
        // With an error code remove_all reports failure without throwing; an exception leaving a
        // destructor would end the test program.
        std::error_code ec;
        std::filesystem::remove_all(mDir, ec);
    }
    // A copy would delete the same folder a second time, while the other object still used it.
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    // Replaces the whole file if it exists. Binary mode keeps the bytes as given, and the
    // temporary stream closes at the end of the statement, so a loader called next reads the full
    // text.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(mDir / name, std::ios::binary) << text;
    }
    void Remove(const std::string& name) { std::filesystem::remove(mDir / name); }
    std::string Dir() const { return mDir.string(); }

private:
    std::filesystem::path mDir;
};

}  // namespace rules_test
