// The game's one shared random source. Seed it for a repeatable run, or install
// another source (tests use ScriptedRandom).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/RandomSource.h"

class Random {
public:
    static void Seed(uint64_t seed);
    // The seed given last (0 before any), which a run's records name.
    static uint64_t CurrentSeed();
    // Takes `source` in place of the current one and returns the previous one.
    static std::unique_ptr<RandomSource> Install(std::unique_ptr<RandomSource> source);
    static RandomSource& Source();

    // Half-open: [min, max); `min` when max == min.
    static int Range(int min, int max) { return Source().Range(min, max); }
    static float Range(float min, float max) { return Source().Range(min, max); }
    static float Value() { return Source().Range(0.0f, 1.0f); }
};
