// Answer records for tests of the history's figures and of the progress
// screen: one answer a call, dated some days before a fixed today.
#pragma once

#include <cstdint>

#include "flow/AnswerRecord.h"
#include "platform/core/CivilDate.h"

namespace answer_records {

inline constexpr CivilDate kToday{2026, 12, 23};

inline AnswerRecord A(int daysAgo, KindId kind, EAnswerResult result, float seconds, int32_t sorce = 0,
                      bool daily = false) {
    AnswerRecord r;
    r.Date = kToday.AddDays(-daysAgo);
    r.Kind = kind;
    r.Result = result;
    r.Seconds = seconds;
    r.Sorce = sorce;
    r.Daily = daily;
    return r;
}

}  // namespace answer_records
