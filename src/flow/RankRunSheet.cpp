// Noting a daily run's answers.
#include "flow/RankRunSheet.h"

#include <cmath>

// Keeps each level at the index of its place, so a place already noted empties the sheet first.
// With 2 levels noted, place 4 fills indexes 2 and 3 before appending.
void RankRunSheet::Note(const AnswerRecord& answer, const nlohmann::json& chosen, size_t place) {
    if (place < mLevels.size()) mLevels = nlohmann::json::array();
    while (mLevels.size() < place) mLevels.push_back({{"answer", nullptr}, {"ms", 0}});
    const bool given = answer.Result != EAnswerResult::TimeOut;
    mLevels.push_back({{"answer", given ? chosen : nlohmann::json()}, {"ms", std::llround(static_cast<double>(answer.Seconds) * 1000.0)}});
}

nlohmann::json RankRunSheet::Take() {
    nlohmann::json levels = std::move(mLevels);
    // A moved-from json is null; the reset makes a Take with nothing noted return an empty array.
    mLevels = nlohmann::json::array();
    return levels;
}
