// The player's progress record: which level comes next, how far the player has
// come, this run's score and the best, revives used, the chosen start level and
// the last milestone announced. Level fields are read through the clamped getters.
#pragma once

#include <algorithm>
#include <cstdint>

namespace Model {

struct GameData {
    int32_t CurLevel = 1;
    int32_t MaxPassedLevel = 0;
    int32_t CurSorce = 0;
    int32_t MaxSorce = 0;
    int32_t RevivedTimes = 0;
    int32_t StartLevel = 1;
    int32_t NoticedMaxLevel = 0;

    int32_t GetCurLevel() const { return std::max<int32_t>(1, CurLevel); }
    int32_t GetStartLevel() const { return std::max<int32_t>(1, StartLevel); }
    friend bool operator==(const GameData&, const GameData&) = default;
};

}  // namespace Model
