// Measuring the levels and reading the warnings off them.
#include "engine/DifficultyCurve.h"

#include <algorithm>
#include <fmt/format.h>

#include "content/QuestionKind.h"
#include "engine/OneAnswerSampler.h"

namespace {
// Everything of a level that its plays read, as bytes: two levels with the same key play alike.
std::string PlayKey(const LevelCfg& level) {
    std::string key;
    auto add = [&key](const auto& value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
    add(level.TotalCount);
    add(level.Interval);
    add(level.AnimalTypeCount);
    add(level.IsHelpStr);
    for (const auto* list : {&level.BeginPosList, &level.EndPosList, &level.FoodPosList}) {
        // The sizes keep neighbouring texts apart: without them the points "AB", "C" and "A", "BC"
        // would give the same bytes.
        add(list->size());
        for (const std::string_view point : *list) {
            add(point.size());
            key.append(point);
        }
    }
    // Adds the address of the configuration, not its content. Levels that share the object can
    // match, while equal but separate objects are sampled again. The key therefore has meaning
    // only within one run and while the configurations live.
    for (const auto& cfg : level.QuestionCfgList) add(cfg.get());
    return key;
}
}  // namespace

std::vector<CurveLevel> DifficultyCurve::Measure(const GameContent& content, int plays, uint64_t seed) {
    // One object serves all levels, so that repeated levels find the earlier samples. Sources
    // without a configuration get no entry in the result.
    DifficultyCurve curve(plays, seed);
    std::vector<CurveLevel> levels;
    for (const auto& source : content.Levels)
        if (source.Cfg) levels.push_back(curve.Next(content, source));
    return levels;
}

// The levels must come in sequence order, because Warn compares each with what it has seen before.
// The seed does not matter here, as nothing is sampled.
std::vector<ContentError> DifficultyCurve::Warnings(const std::vector<CurveLevel>& levels, int plays) {
    DifficultyCurve curve(plays);
    std::vector<ContentError> warnings;
    for (const auto& level : levels) curve.Warn(level, warnings);
    return warnings;
}

CurveLevel DifficultyCurve::Next(const GameContent& content, const GameContent::LevelSource& source) {
    CurveLevel level{source.Level, content.FileOf(source), source.Entry,
                     MemoryLoad::Of(*source.Cfg, content.QuestionNames(source))};
    // A level that repeats an earlier one keeps the earlier one's sample: the same
    // draws, measured again under another seed, estimate the same share.
    auto [it, fresh] = mSampled.try_emplace(PlayKey(*source.Cfg), 0.0);
    if (fresh) it->second = OneAnswerSampler::Share(source.Cfg, mPlays, mSeed + static_cast<uint64_t>(source.Level));
    level.OneAnswer = it->second;
    return level;
}

void DifficultyCurve::Warn(const CurveLevel& l, std::vector<ContentError>& warnings) {
    const LevelLoad& load = l.Load;
    auto warn = [&](const std::string& field, std::string message) {
        warnings.push_back({l.File, l.Level, fmt::format("List[{}].{}", l.Entry, field), std::move(message)});
    };
    const QuestionLoad* heaviest = nullptr;
    // Keeps the first question that matches both the heaviest kind and its item count. If none
    // matches, the messages say "its question".
    for (const auto& q : load.Questions)
        if (q.Kind == load.Heaviest && q.Items == load.Items) heaviest = heaviest ? heaviest : &q;
    auto what = [&] { return heaviest ? fmt::format("\"{}\"", heaviest->Name) : std::string("its question"); };

    if (load.Items > MemoryLoad::kHoldable)
        warn("QuestionCfgList", fmt::format("{} asks a player to hold {} items, above the {} a person can hold",
                                            what(), load.Items, MemoryLoad::kHoldable));
    // The first level has nothing to be compared with. Later ones are measured against the highest
    // load so far, not the previous level: after loads 3, 5 and 2, the next is compared with 5.
    if (!mFirst && load.Items > mHighest + MemoryLoad::kStep)
        warn("QuestionCfgList", fmt::format("load {} is {} above every level before it (at most {} more at a time)",
                                            load.Items, load.Items - mHighest, MemoryLoad::kStep));
    for (const auto& q : load.Questions) {
        // The kind is recorded before the load is looked at, so one that first appears on a gentle
        // level never warns later, and one that appears too early warns once.
        if (!mAsked.insert(q.Kind).second) continue;
        if (load.Items > MemoryLoad::kGentle) {
            const QuestionKind* kind = QuestionKinds::Find(q.Kind);
            warn("QuestionCfgList",
                 fmt::format("first asks {} (\"{}\") on a level of load {}: bring a kind in at load {} or less",
                             kind ? kind->Id.CfgName() : q.Kind.Stored(), q.Name, load.Items, MemoryLoad::kGentle));
        }
    }
    // A share of exactly 0.10 passes; 0.123 is reported as 12.3% against a limit of 10%.
    if (l.OneAnswer > kRareShare)
        warn("QuestionCfgList",
             fmt::format("{:.1f}% of {} sampled plays ask a question with only one possible answer "
                         "(an order of animals all of one kind); keep it at {:.0f}% or less",
                         l.OneAnswer * 100, mPlays, kRareShare * 100));
    // Updated after the tests, since a level compared with its own load could never show a rise.
    mHighest = std::max(mHighest, load.Items);
    mFirst = false;
}
