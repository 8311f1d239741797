// How often a level's question tests nothing: the level is played many times on
// the real engine, on a private fixed-step harness with a seeded random source,
// and each play's question is asked whether it admits only one answer. The
// share is exact for a seed. Sampling takes over the main clock (simulated
// time) and puts the previous random source back when done.
#pragma once

#include <cstdint>

#include "config/LevelCfg.h"

class OneAnswerSampler {
public:
    // The share of `plays` plays of `level` whose question has only one possible
    // answer; 0 for no plays. The level is played alone: what it draws does not
    // depend on the levels around it.
    static double Share(const LevelCfgPtr& level, int plays, uint64_t seed);
};
