// The game's main states; every change between the main screens is a request
// for one of them through GameManager::ChangeState.
#pragma once

#include <cstdint>
#include <string_view>

enum class EGameState : int32_t {
    Ready = 0,
    Playing = 1,
    QuestionAnswer = 2,
    Win = 3,
    MaybeLose = 4,
    Lose = 5,
    Revive = 6,
    Video = 7,
    Pause = 8,
    GameOver = 9,
};

// The declared name ("Ready", ...); empty for any other value.
std::string_view ToString(EGameState state);
// The state of that declared name, for scripts; false when there is none.
bool ParseGameState(std::string_view name, EGameState& out);
