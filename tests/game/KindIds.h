// The shipped kinds' ids under short names, for tables of test cases.
#pragma once

#include "config/PathQuestionCfg.h"
#include "config/SequenceQuestionCfg.h"
#include "config/StatQuestionCfg.h"
#include "config/StatStartWithFoodQuestionCfg.h"
#include "config/WhoGetFoodQuestionCfg.h"
#include "kinds/KindId.h"

namespace K {
inline constexpr KindId Stat = StatQuestionCfg::kKind;
inline constexpr KindId StatStartWithFood = StatStartWithFoodQuestionCfg::kKind;
inline constexpr KindId Sequence = SequenceQuestionCfg::kKind;
inline constexpr KindId Path = PathQuestionCfg::kKind;
inline constexpr KindId WhoGetFood = WhoGetFoodQuestionCfg::kKind;
}  // namespace K
