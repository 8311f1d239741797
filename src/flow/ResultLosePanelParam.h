// What the game manager hands the loss screen: the lost level, the level a new
// try starts from and why the level was lost. The loss screen names it
// ResultLosePanel::Param.
#pragma once

#include <cstdint>

#include "flow/ELoseReason.h"

struct ResultLosePanelParam {
    int32_t CurLevel = 1;
    int32_t ToLevel = 1;
    ELoseReason Reason = ELoseReason::WrongAnswer;
};
