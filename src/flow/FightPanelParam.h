// What the game manager hands the play screen when it opens it: the level to
// play. The play screen names it FightPanel::Param.
#pragma once

#include "config/LevelCfg.h"

struct FightPanelParam {
    LevelCfgPtr LevelCfg;
};
