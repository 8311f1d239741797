// Everything loaded from a content folder: the level lists (in order), the named
// question configurations, the milestone bands, where each level came from, and
// the problems met while loading. Whatever could be read is kept; a broken part
// is left out and named in Errors.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/ContentError.h"
#include "config/LevelListData.h"
#include "config/PassedLevelDescData.h"

class GameContent {
public:
    // Where one level of the joined sequence was authored.
    struct LevelSource {
        uint32_t File = 0;  // place in Files
        int Entry = 0;      // index in the file's List
        int Level = 0;      // number in the joined sequence, from 1
        LevelCfgPtr Cfg;
    };

    std::vector<LevelListDataPtr> LevelLists;
    std::map<std::string, QuestionCfgPtr> Questions;
    PassedLevelDescDataPtr PassedLevelDesc = std::make_shared<PassedLevelDescData>();
    std::string QuestionsFile;
    std::string PassedLevelDescFile;
    // The level list files that levels came from, each named once for all its levels.
    std::vector<std::string> Files;
    std::vector<LevelSource> Levels;
    std::vector<ContentError> Errors;

    int LevelCount() const { return static_cast<int>(Levels.size()); }
    const std::string& FileOf(const LevelSource& level) const { return Files.at(level.File); }
    // The authored name of every entry of the level's QuestionCfgList, in the same
    // order ("?" for a configuration that is not among Questions).
    std::vector<std::string> QuestionNames(const LevelSource& level) const;
    const std::string& NameOf(const QuestionCfgPtr& cfg) const;
};
