// Names of a level's questions, found from the configurations it holds: each
// authored name has a configuration of its own.
#include "config/GameContent.h"

std::vector<std::string> GameContent::QuestionNames(const LevelSource& level) const {
    std::vector<std::string> names;
    if (level.Cfg)
        for (const auto& cfg : level.Cfg->QuestionCfgList) names.push_back(NameOf(cfg));
    return names;
}

const std::string& GameContent::NameOf(const QuestionCfgPtr& cfg) const {
    static const std::string kUnknown = "?";
    for (const auto& [name, known] : Questions)
        if (known == cfg) return name;
    return kUnknown;
}
