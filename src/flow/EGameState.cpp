// Names of the game states.
#include "flow/EGameState.h"

namespace {
// Turns game states into names and back through one table indexed by the enum's value, so its
// order must match EGameState: Win is 3 and kNames[3] is "Win".
constexpr std::string_view kNames[] = {"Ready",     "Playing", "QuestionAnswer", "Win",   "MaybeLose",
                                       "Lose",      "Revive",  "Video",          "Pause", "GameOver"};
}

std::string_view ToString(EGameState state) {
    const auto i = static_cast<int32_t>(state);
    return i >= 0 && i < static_cast<int32_t>(std::size(kNames)) ? kNames[i] : std::string_view{};
}

// The match is exact, case included; without one `out` keeps its value.
bool ParseGameState(std::string_view name, EGameState& out) {
    for (size_t i = 0; i < std::size(kNames); ++i)
        if (kNames[i] == name) {
            out = static_cast<EGameState>(i);
            return true;
        }
    return false;
}
