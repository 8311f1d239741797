// One answered question of the answer history: the day, the level, the kind of
// question, how it ended (right, wrong or out of time), how long the player
// took, the play's random seed, the run's score after it, and whether it was
// part of a daily parade.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "config/StatQuestionCfg.h"
#include "kinds/KindId.h"
#include "platform/core/CivilDate.h"

enum class EAnswerResult { Right, Wrong, TimeOut };

const char* ToString(EAnswerResult result);
std::optional<EAnswerResult> AnswerResultFromString(std::string_view text);

struct AnswerRecord {
    CivilDate Date;
    int32_t Level = 1;
    // A kind of the kinds' table (QuestionKinds).
    KindId Kind = StatQuestionCfg::kKind;
    EAnswerResult Result = EAnswerResult::Right;
    float Seconds = 0;
    uint64_t Seed = 0;
    int32_t Sorce = 0;
    bool Daily = false;

    friend bool operator==(const AnswerRecord&, const AnswerRecord&) = default;
};
