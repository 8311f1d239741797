// What the game manager hands the play screen when it opens it: the level to
// play and what the run mode names it by. The play screen names it
// FightPanel::Param.
#pragma once

#include <string>

#include "config/LevelCfg.h"

struct FightPanelParam {
    LevelCfgPtr LevelCfg;
    // Shown in place of "Level N" (rich text); empty in the main game.
    std::string LevelText = {};
};
