// Noting a daily run's answers.
#include "flow/RankRunSheet.h"

#include <cmath>

#include "content/ChosenAnswer.h"
#include "question/QuestionBase.h"

void RankRunSheet::Note(const AnswerRecord& answer, const Model::Question::QuestionBase* question, size_t place) {
    if (place < mLevels.size()) mLevels = nlohmann::json::array();
    while (mLevels.size() < place) mLevels.push_back({{"answer", nullptr}, {"ms", 0}});
    nlohmann::json chosen = nullptr;
    if (answer.Result == EAnswerResult::Right && question) chosen = ChosenAnswer::RightOf(*question);
    mLevels.push_back({{"answer", chosen}, {"ms", std::llround(static_cast<double>(answer.Seconds) * 1000.0)}});
}

nlohmann::json RankRunSheet::Take() {
    nlohmann::json levels = std::move(mLevels);
    mLevels = nlohmann::json::array();
    return levels;
}
