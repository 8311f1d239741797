// Everything loaded from a content folder: the level lists (in order), the named
// question configurations, the milestone bands, where each level came from, and
// the problems met while loading. Whatever could be read is kept; a broken part
// is left out and named in Errors.
#pragma once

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
        std::string File;
        int Entry = 0;  // index in the file's List
        int Level = 0;  // number in the joined sequence, from 1
        LevelCfgPtr Cfg;
        // The authored name of every entry of Cfg->QuestionCfgList, in the same order.
        std::vector<std::string> QuestionNames;
    };

    std::vector<LevelListDataPtr> LevelLists;
    std::map<std::string, QuestionCfgPtr> Questions;
    PassedLevelDescDataPtr PassedLevelDesc = std::make_shared<PassedLevelDescData>();
    std::string QuestionsFile;
    std::string PassedLevelDescFile;
    std::vector<LevelSource> Levels;
    std::vector<ContentError> Errors;

    int LevelCount() const { return static_cast<int>(Levels.size()); }
};
