// The authored milestone bands, in ascending order of MinLevel, with the two
// lookups the lose screen, the menu and the win handling use.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/PassedLevelDescCfg.h"

class PassedLevelDescData {
public:
    std::vector<PassedLevelDescCfgPtr> PassedLevelDescCfgList;

    // Desc of the first band with MinLevel <= level < MaxLevel, else "".
    std::string GetDesc(int32_t level) const;
    // The last band (in list order) with MinLevel <= level that is both a start
    // level and noticed, or null.
    PassedLevelDescCfgPtr GetMaxPassedLevelDescCfg(int32_t level) const;
};

using PassedLevelDescDataPtr = std::shared_ptr<PassedLevelDescData>;
