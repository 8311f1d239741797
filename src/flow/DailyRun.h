// A daily parade in progress: the parade, and what the main game had before it
// (the progress record, the level lists, the random seed), given back when it
// ends. While it runs the game manager saves nothing.
#pragma once

#include <vector>

#include "config/LevelListData.h"
#include "flow/DailyParade.h"
#include "flow/GameData.h"

struct DailyRun {
    DailyParade Parade;
    Model::GameData SavedData;
    std::vector<LevelListDataPtr> SavedLists;
    uint64_t SavedSeed = 0;

    // One mark a level: ✔ for each level won, ✘ for the lost one and those not reached.
    static std::string Marks(int won);
    // The text a player shares: the date, the score and the marks.
    static std::string ShareText(CivilDate date, int32_t sorce, int won);
};
