// A day's answer sheet: for each level of the day's parade, its kind, the right
// answer as a player chooses it, the points it gives and its countdown. It is
// made by playing the real game on the headless platform through that day's
// parade, answering every question right through the real answer screens, so
// that every draw (the animals, the food pickups on the field, the options the
// answer screens draw) happens as on the player's phone.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "config/GameContent.h"
#include "config/StatQuestionCfg.h"
#include "kinds/KindId.h"
#include "platform/core/CivilDate.h"

struct LevelSheet {
    KindId Kind = StatQuestionCfg::kKind;
    // The right answer in the form a run sends it (ChosenAnswer); null for a
    // level whose play gave nothing to ask, which counts as answered right.
    nlohmann::json Right;
    int32_t Sorce = 0;
    int32_t CountdownSeconds = 0;
};

struct DaySheet {
    CivilDate Date;
    std::vector<LevelSheet> Levels;

    // Plays the day through; none with `error` when the content has no daily
    // parade or the play did not reach its end. Uses the game's process-wide
    // state (random source, clocks, store, log), so calls are serialised.
    static std::optional<DaySheet> Play(CivilDate date, const GameContent& content, std::string& error);
};
