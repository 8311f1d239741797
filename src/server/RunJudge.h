// Judges a sent daily run against the day's answer sheet and computes its
// score; a score sent along is never read. The run is the levels in play
// order, each {"answer": <ChosenAnswer> or null for a timed-out question,
// "ms": <answer time>}. It ends at the first wrong or timed-out answer, as the
// game's daily run does, so nothing may follow one, and a run of only right
// answers has every level. An answer faster than a person can give one, or
// later than its countdown allows, refuses the run.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "server/DaySheet.h"

struct RunVerdict {
    bool Accepted = false;
    std::string Code;     // why not, for the error body
    std::string Message;
    int32_t Sorce = 0;
    int Won = 0;          // levels answered right
};

class RunJudge {
public:
    // Below this no person reads a question and answers it.
    static constexpr int64_t kHumanFloorMs = 400;
    // The countdown's last frame and the tap's delivery.
    static constexpr int64_t kCountdownSlackMs = 250;

    static RunVerdict Judge(const DaySheet& sheet, const nlohmann::json& levels);
};
