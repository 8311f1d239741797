// Where random numbers come from. The game draws through `Random`; tests put a
// `ScriptedRandom` in its place to choose exact outcomes.
#pragma once

#include <cstdint>
#include <memory>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // An integer in [min, max); `min` when max <= min.
    virtual int Range(int min, int max) = 0;
    // A float in [min, max].
    virtual float Range(float min, float max) = 0;
    // A source that goes on with the same numbers as this one from here, so a
    // draw can be looked at ahead without being taken.
    virtual std::unique_ptr<RandomSource> Clone() const = 0;
};
