// Where random numbers come from. The game draws through `Random`; tests put a
// `ScriptedRandom` in its place to choose exact outcomes.
#pragma once

#include <cstdint>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // An integer in [min, max); `min` when max <= min.
    virtual int Range(int min, int max) = 0;
    // A float in [min, max].
    virtual float Range(float min, float max) = 0;
};
