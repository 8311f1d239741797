// The game's fixed timings (seconds) and the three values that may change while
// the game runs. The live values are 0 until Init(), which the game manager runs
// at start and the tuning screen's default button runs again; they are not saved.
#pragma once

#include <cstdint>

class GameDefine {
public:
    static constexpr float ENGINE_BEFORE_FRESH_ANIMAL_DURATION = 0.5f;
    // Not read: the end of a play is timed by AnimalMoveDuration.
    static constexpr float ENGINE_AFTER_FRESH_ANIMAL_DURATION = 2.0f;
    static constexpr float HELP_DURATION = 2.0f;
    static constexpr float ANIMAL_REFRESH_INTERVAL = 1.0f;
    static constexpr float ANIMAL_MOVE_DURATION = 5.0f;
    static constexpr float ANSWER_RIGHT_AFTER_ADD_SORCE_DURATION = 0.5f;
    static constexpr float ANSWER_WRONG_AFTER_SHOW_RIGHT_ANSWER = 0.5f;
    static constexpr float SHOW_RIGHT_ANSWER_AFTER_DURATION = 1.0f;
    static constexpr int32_t REVIVE_COUNT = 1;

    // How long every animal walks from its start to its end point.
    static inline float AnimalMoveDuration = 0.0f;
    // Time between two animals entering the map.
    static inline float AnimalRefreshInterval = 0.0f;
    // How many revives a run allows.
    static inline float ReviveCount = 0.0f;

    static void Init();
};
