// What the game manager hands the daily parade's result screen: the day, the
// score, the levels won, the day's best and whether this run set it, and the
// key the run was queued under for the ranking (empty: not sent). The result
// screen names it DailyResultPanel::Param.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/CivilDate.h"

struct DailyResultPanelParam {
    CivilDate Date;
    int32_t Sorce = 0;
    int Won = 0;
    int32_t Best = 0;
    bool NewBest = false;
    std::string RunKey{};
};
