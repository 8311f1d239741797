// The shared random source: half-open ranges, repeatable seeds, an even spread,
// and scripted draws for tests.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/ScriptedRandom.h"
#include "platform/core/SeededRandom.h"

// Checks integer and float draws from the shared source and from separate seeded ones, then swaps
// in a script of fixed values. The shared source is global state: seeding or installing affects
// later draws through Random, while each SeededRandom keeps its own sequence.
TEST(Random, RangeIsHalfOpenAndEqualBoundsGiveMin) {
    Random::Seed(3);
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(2, 5);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 5);
    }
    // An empty range is allowed and gives its bound.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(-3, -3), -3);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    SeededRandom a(42), b(42), c(43);
    std::vector<int> va, vb, vc;
    for (int i = 0; i < 20; ++i) {
        va.push_back(a.Range(0, 1000));
        vb.push_back(b.Range(0, 1000));
        vc.push_back(c.Range(0, 1000));
    }
    EXPECT_EQ(va, vb);
    EXPECT_NE(va, vc);
}

TEST(Random, SeedZeroStartsWithAKnownSequence) {
    // Pinned: a change of generator or of the range mapping changes every seeded run.
    SeededRandom r(0);
    std::vector<int> got;
    for (int i = 0; i < 6; ++i) got.push_back(r.Range(0, 100));
    EXPECT_EQ(got, (std::vector<int>{5, 61, 34, 25, 62, 74}));
}

TEST(Random, ValuesSpreadEvenly) {
    SeededRandom r(7);
    std::array<int, 3> counts{};
    const int draws = 30000;
    for (int i = 0; i < draws; ++i) ++counts[static_cast<size_t>(r.Range(0, 3))];
    // Each count should be near 10000 and may be off by 300, one per cent of all draws rather than
    // of the count. The fixed seed makes the outcome repeatable.
    for (int c : counts) EXPECT_NEAR(c, draws / 3, draws / 100);  // within 1 %
    double sum = 0;
    for (int i = 0; i < draws; ++i) {
        const float f = r.Range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        sum += f;
    }
    EXPECT_NEAR(sum / draws, 0.5, 0.01);
}

TEST(Random, ScriptedSourceHandsOutItsValuesThenTheLowest) {
    // Install hands back the source it replaces; it is kept so that the last line can restore it.
    auto previous = Random::Install(std::make_unique<ScriptedRandom>(std::initializer_list<int>{2, 0, 9}));
    EXPECT_EQ(Random::Range(0, 5), 2);
    EXPECT_EQ(Random::Range(0, 5), 0);
    EXPECT_EQ(Random::Range(1, 5), 1);  // 9 is outside: a miss
    EXPECT_EQ(Random::Range(1, 5), 1);  // ran dry: a miss
    // The cast holds only while the scripted source is still installed, so it must come before the
    // restore.
    EXPECT_EQ(static_cast<ScriptedRandom&>(Random::Source()).Misses(), 2);
    Random::Install(std::move(previous));
}
