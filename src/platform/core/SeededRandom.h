// The default random source: xoshiro128** seeded through splitmix64, with its own
// range mapping so that one seed gives the same numbers with every compiler.
#pragma once

#include <array>

#include "platform/core/RandomSource.h"

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed);

    int Range(int min, int max) override;
    float Range(float min, float max) override;
    std::unique_ptr<RandomSource> Clone() const override { return std::make_unique<SeededRandom>(*this); }
    uint32_t Next();

private:
    std::array<uint32_t, 4> mState{};
};
