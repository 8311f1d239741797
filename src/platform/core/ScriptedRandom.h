// A random source that hands out chosen values in order, for tests that need an
// exact draw. Out of values (or a value outside the asked range) it returns the
// lowest value of the range and counts a miss, so a test can see it ran dry.
#pragma once

#include <deque>
#include <initializer_list>

#include "platform/core/RandomSource.h"

class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom(std::initializer_list<int> ints = {}, std::initializer_list<float> floats = {})
        : mInts(ints), mFloats(floats) {}

    int Misses() const { return mMisses; }
    size_t IntsLeft() const { return mInts.size(); }

    int Range(int min, int max) override {
        if (mInts.empty()) return Miss(min);
        const int v = mInts.front();
        mInts.pop_front();
        if (max <= min) return min;
        return (v < min || v >= max) ? Miss(min) : v;
    }
    float Range(float min, float max) override {
        if (mFloats.empty()) return Miss(min);
        const float v = mFloats.front();
        mFloats.pop_front();
        return (v < min || v > max) ? Miss(min) : v;
    }

    std::unique_ptr<RandomSource> Clone() const override { return std::make_unique<ScriptedRandom>(*this); }

private:
    template <class T>
    T Miss(T value) {
        ++mMisses;
        return value;
    }
    std::deque<int> mInts;
    std::deque<float> mFloats;
    int mMisses = 0;
};
