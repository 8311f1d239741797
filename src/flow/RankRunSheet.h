// The levels of a daily run in the form the ranking server takes them, noted
// as the answers come (AnswerRecorder::Answered): for each level in play order
// {"answer": the chosen answer (ChosenAnswer), "ms": the answer time}. A right
// answer is sent as the question's right answer; a wrong one, like a time-out,
// as null: the run ends there and scores nothing more either way.
#pragma once

#include <nlohmann/json.hpp>

#include "flow/AnswerRecord.h"

namespace Model::Question {
class QuestionBase;
}

class RankRunSheet {
public:
    // Notes a daily answer to `question` (the question on the screen when it was
    // given) at `place` in the parade (from 0). A place before the last noted
    // starts a new sheet; places skipped (a level that asked nothing) are
    // noted as unanswered, which the server counts as right for such a level.
    void Note(const AnswerRecord& answer, const Model::Question::QuestionBase* question, size_t place);
    // The levels noted since the last Take, which starts a new sheet.
    nlohmann::json Take();
    size_t Size() const { return mLevels.size(); }

private:
    nlohmann::json mLevels = nlohmann::json::array();
};
