// How often a level's question tests nothing: the level is played many times on
// the real engine, on a private fixed-step harness with a seeded random source,
// and each play's question is asked whether it admits only one answer. The
// share is exact for a seed. Sampling takes over the main clock (simulated
// time) and puts the previous random source back when done.
#pragma once

#include <cstdint>
#include <vector>

#include "config/LevelListData.h"

class OneAnswerSampler {
public:
    // The share of `plays` plays of level `level` (counted from 1) of the joined
    // `lists` whose question has only one possible answer; 0 for no plays.
    static double Share(const std::vector<LevelListDataPtr>& lists, int32_t level, int plays, uint64_t seed);
};
