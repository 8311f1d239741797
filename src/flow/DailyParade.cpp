// The seeded rule that picks a day's five levels.
#include "flow/DailyParade.h"

#include <algorithm>
#include <array>

#include "content/QuestionKind.h"

namespace {
// Picks a day's levels by a fixed rule, so the same date and the same content give the same
// parade. The date is hashed to a seed, the levels are grouped by question kind, the kinds are
// shuffled, and a level is drawn for each place. Each draw advances the one shared state, so
// adding, removing or reordering draws changes the picks.
uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// 0 .. n-1 (n > 0); the bias of a 64-bit modulo is far below anything a player sees.
size_t Below(uint64_t& state, size_t n) { return static_cast<size_t>(SplitMix(state) % n); }

struct Candidate {
    int32_t level;
    QuestionCfgPtr cfg;
};
}  // namespace

// The hash runs over the date's text, so a change to the prefix or the date format changes every
// seed.
uint64_t DailyParade::SeedOf(CivilDate date) {
    uint64_t h = 0xCBF29CE484222325ull;
    for (char c : "memory-parade daily " + date.ToString()) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001B3ull;
    }
    return h;
}

std::optional<DailyParade> DailyParade::For(CivilDate date, const LevelListData& levels) {
    const auto& all = QuestionKinds::All();
    std::vector<std::vector<Candidate>> byKind(all.size());
    for (size_t i = 0; i < levels.List.size(); ++i) {
        const LevelCfgPtr& level = levels.List[i];
        if (!level) continue;
        for (const QuestionCfgPtr& cfg : level->QuestionCfgList) {
            const size_t kind = cfg ? QuestionKinds::IndexOf(cfg->Kind()) : all.size();
            if (kind >= all.size()) continue;
            auto& list = byKind[kind];
            // Levels are scanned in order, so looking at the last entry is enough to keep one
            // candidate per level and kind, the first such question. Level numbers start at 1.
            if (list.empty() || list.back().level != static_cast<int32_t>(i + 1))
                list.push_back({static_cast<int32_t>(i + 1), cfg});
        }
    }
    std::vector<size_t> kinds;  // places in the kinds' table
    for (size_t k = 0; k < all.size(); ++k)
        if (!byKind[k].empty()) kinds.push_back(k);
    // An empty list must not get past here: size() - 1 would wrap around and the modulo below
    // would divide by zero.
    if (static_cast<int>(kinds.size()) < kMinKinds) return std::nullopt;

    DailyParade p;
    p.Date = date;
    p.Seed = SeedOf(date);
    uint64_t state = p.Seed;
    for (size_t i = kinds.size() - 1; i > 0; --i) std::swap(kinds[i], kinds[Below(state, i + 1)]);

    struct Pick {
        int32_t level;
        size_t kind;
        QuestionCfgPtr cfg;
    };
    std::vector<Pick> picks;
    for (int n = 0; n < kLevels; ++n) {
        // Kinds repeat only after each has had a turn: with four kinds, n = 4 returns to place 0.
        const size_t kind = kinds[static_cast<size_t>(n) % kinds.size()];
        const auto& candidates = byKind[kind];
        // A level not picked yet when there is one.
        std::vector<const Candidate*> fresh;
        for (const Candidate& c : candidates)
            if (std::none_of(picks.begin(), picks.end(), [&](const Pick& k) { return k.level == c.level; }))
                fresh.push_back(&c);
        // When every level of this kind is already picked, a level may appear twice.
        const Candidate& c = fresh.empty() ? candidates[Below(state, candidates.size())]
                                           : *fresh[Below(state, fresh.size())];
        picks.push_back({c.level, kind, c.cfg});
    }
    std::stable_sort(picks.begin(), picks.end(), [](const Pick& a, const Pick& b) { return a.level < b.level; });
    for (const Pick& k : picks) {
        // A copy, so that cutting the questions down to the picked one leaves the shared level
        // list unchanged.
        auto cfg = std::make_shared<LevelCfg>(*levels.List[static_cast<size_t>(k.level - 1)]);
        cfg->QuestionCfgList = {k.cfg};
        p.Levels.push_back(k.level);
        p.Kinds.push_back(all[k.kind].Id);
        p.Cfgs.push_back(cfg);
    }
    return p;
}
