// The daily parade: five levels that every player gets on the same day. The
// day's seed comes from the date alone (FNV-1a over the date's text); from it a
// splitmix64 stream, integer arithmetic only so that every compiler draws the
// same, shuffles the question kinds the content offers, takes one level per
// kind in that order (going round the kinds again when fewer than five are
// offered), and sorts the picks by their place in the level list, easier
// first. Each pick asks only its drawn kind. Content with fewer than three
// kinds has no daily parade. The run itself is seeded with the day's seed.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/LevelListData.h"
#include "kinds/KindId.h"
#include "platform/core/CivilDate.h"

struct DailyParade {
    static constexpr int kLevels = 5;
    static constexpr int kMinKinds = 3;

    CivilDate Date;
    uint64_t Seed = 0;
    std::vector<int32_t> Levels;      // level numbers in the shipped list, in play order
    std::vector<KindId> Kinds;        // the kind each one asks
    std::vector<LevelCfgPtr> Cfgs;    // copies of those levels that ask only that kind

    static std::optional<DailyParade> For(CivilDate date, const LevelListData& levels);
    static uint64_t SeedOf(CivilDate date);
};
