// xoshiro128** with unbiased bounded integers (rejection of the short last lap).
#include "platform/core/SeededRandom.h"

namespace {
// Two SplitMix steps stretch the 64-bit seed into four 32-bit state words, and Next scrambles and
// advances them. Both Range overloads draw from Next, but an empty or reversed range returns min
// without a draw, so results depend on the seed and the exact order of calls.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

SeededRandom::SeededRandom(uint64_t seed) {
    const uint64_t a = SplitMix(seed), b = SplitMix(seed);
    mState = {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
              static_cast<uint32_t>(b >> 32)};
    // Next only shifts, rotates and xors the state, so four zero words would stay zero forever.
    if ((mState[0] | mState[1] | mState[2] | mState[3]) == 0) mState[0] = 1;
}

uint32_t SeededRandom::Next() {
    const uint32_t result = Rotl(mState[1] * 5, 7) * 9;
    const uint32_t t = mState[1] << 9;
    mState[2] ^= mState[0];
    mState[3] ^= mState[1];
    mState[1] ^= mState[2];
    mState[0] ^= mState[3];
    mState[2] ^= t;
    mState[3] = Rotl(mState[3], 11);
    return result;
}

int SeededRandom::Range(int min, int max) {
    if (max <= min) return min;
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // With span 10 the limit is 4294967289, leaving 4294967290 accepted values, a multiple of 10.
    const uint32_t limit = UINT32_MAX - (UINT32_MAX % span + 1) % span;
    uint32_t r = Next();
    while (r > limit) r = Next();
    return static_cast<int>(static_cast<int64_t>(min) + r % span);
}

float SeededRandom::Range(float min, float max) {
    if (max <= min) return min;
    // 24 bits fit a float exactly, so unit stays below 1.
    const float unit = static_cast<float>(Next() >> 8) / static_cast<float>(1u << 24);
    return min + (max - min) * unit;
}
