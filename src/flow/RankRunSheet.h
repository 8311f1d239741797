// The levels of a daily run in the form the ranking server takes them, noted
// as the answers come (AnswerRecorder::Answered): for each level in play order
// {"answer": the chosen answer (ChosenForm), "ms": the answer time}. Right and
// wrong answers alike are sent as the player chose them, for the server to
// judge; a time-out as null. The run ends at the first wrong answer or time-out.
#pragma once

#include <nlohmann/json.hpp>

#include "flow/AnswerRecord.h"

class RankRunSheet {
public:
    // Notes a daily answer, with what the player chose (null: none), at `place`
    // in the parade (from 0). A place before the last noted
    // starts a new sheet; places skipped (a level that asked nothing) are
    // noted as unanswered, which the server counts as right for such a level.
    void Note(const AnswerRecord& answer, const nlohmann::json& chosen, size_t place);
    // The levels noted since the last Take, which starts a new sheet.
    nlohmann::json Take();
    size_t Size() const { return mLevels.size(); }

private:
    nlohmann::json mLevels = nlohmann::json::array();
};
