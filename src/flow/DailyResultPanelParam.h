// What the game manager hands the daily parade's result screen: the day, the
// score, the levels won, whether the run was practice and the day's score, and the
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
    bool Practice = false;
    int32_t DaySorce = 0;
    std::string RunKey{};
};
