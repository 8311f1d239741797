// One authored list of levels, in order; the play engine joins the lists of the
// game into one level sequence.
#pragma once

#include <memory>
#include <vector>

#include "config/LevelCfg.h"

class LevelListData {
public:
    std::vector<LevelCfgPtr> List;
};

using LevelListDataPtr = std::shared_ptr<LevelListData>;
