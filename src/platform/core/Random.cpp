// Storage of the shared source; it starts seeded with 0.
#include "platform/core/Random.h"

#include "platform/core/SeededRandom.h"

namespace {
// The static is built on the first call, so a draw made while other files' statics are still being
// initialised already finds a source.
std::unique_ptr<RandomSource>& Current() {
    static std::unique_ptr<RandomSource> source = std::make_unique<SeededRandom>(0);
    return source;
}
uint64_t& LastSeed() {
    static uint64_t seed = 0;
    return seed;
}
}  // namespace

void Random::Seed(uint64_t seed) {
    Current() = std::make_unique<SeededRandom>(seed);
    LastSeed() = seed;
}

uint64_t Random::CurrentSeed() { return LastSeed(); }

std::unique_ptr<RandomSource> Random::Install(std::unique_ptr<RandomSource> source) {
    auto previous = std::move(Current());
    // Null brings back a SeededRandom on 0, so Source() can dereference without a check.
    Current() = source ? std::move(source) : std::make_unique<SeededRandom>(0);
    return previous;
}

RandomSource& Random::Source() { return *Current(); }
