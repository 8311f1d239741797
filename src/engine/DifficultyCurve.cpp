// Measuring the levels and reading the warnings off them.
#include "engine/DifficultyCurve.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>
#include <unordered_map>

#include "content/QuestionKind.h"
#include "engine/OneAnswerSampler.h"

namespace {
// Everything of a level that its plays read: two levels with the same key play alike.
std::string PlayKey(const LevelCfg& level) {
    std::string key = fmt::format("{} {} {} {}", level.TotalCount, level.Interval,
                                  level.AnimalTypeCount, level.IsHelpStr);
    for (const auto* list : {&level.BeginPosList, &level.EndPosList, &level.FoodPosList}) {
        key += '|';
        for (const std::string_view point : *list) key.append(point) += ',';
    }
    key += '|';
    for (const auto& cfg : level.QuestionCfgList) key += fmt::format("{},", static_cast<const void*>(cfg.get()));
    return key;
}
}  // namespace

std::vector<CurveLevel> DifficultyCurve::Measure(const GameContent& content, int plays, uint64_t seed) {
    std::vector<CurveLevel> levels;
    // A level that repeats an earlier one keeps the earlier one's sample: the same
    // draws, measured again under another seed, estimate the same share.
    std::unordered_map<std::string, double> sampled;
    for (const auto& source : content.Levels) {
        if (!source.Cfg) continue;
        CurveLevel level{source.Level, content.FileOf(source), source.Entry,
                         MemoryLoad::Of(*source.Cfg, content.QuestionNames(source))};
        auto [it, fresh] = sampled.try_emplace(PlayKey(*source.Cfg), 0.0);
        if (fresh) it->second = OneAnswerSampler::Share(source.Cfg, plays, seed + static_cast<uint64_t>(source.Level));
        level.OneAnswer = it->second;
        levels.push_back(std::move(level));
    }
    return levels;
}

std::vector<ContentError> DifficultyCurve::Warnings(const std::vector<CurveLevel>& levels, int plays) {
    std::vector<ContentError> warnings;
    std::set<KindId> asked;
    int32_t highest = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const CurveLevel& l = levels[i];
        const LevelLoad& load = l.Load;
        auto warn = [&](const std::string& field, std::string message) {
            warnings.push_back({l.File, l.Level, fmt::format("List[{}].{}", l.Entry, field), std::move(message)});
        };
        const QuestionLoad* heaviest = nullptr;
        for (const auto& q : load.Questions)
            if (q.Kind == load.Heaviest && q.Items == load.Items) heaviest = heaviest ? heaviest : &q;
        const std::string what = heaviest ? fmt::format("\"{}\"", heaviest->Name) : std::string("its question");

        if (load.Items > MemoryLoad::kHoldable)
            warn("QuestionCfgList", fmt::format("{} asks a player to hold {} items, above the {} a person can hold",
                                                what, load.Items, MemoryLoad::kHoldable));
        if (i > 0 && load.Items > highest + MemoryLoad::kStep)
            warn("QuestionCfgList", fmt::format("load {} is {} above every level before it (at most {} more at a time)",
                                                load.Items, load.Items - highest, MemoryLoad::kStep));
        for (const auto& q : load.Questions) {
            if (!asked.insert(q.Kind).second) continue;
            if (load.Items > MemoryLoad::kGentle) {
                const QuestionKind* kind = QuestionKinds::Find(q.Kind);
                warn("QuestionCfgList",
                     fmt::format("first asks {} (\"{}\") on a level of load {}: bring a kind in at load {} or less",
                                 kind ? kind->Id.CfgName() : q.Kind.Stored(), q.Name, load.Items, MemoryLoad::kGentle));
            }
        }
        if (l.OneAnswer > kRareShare)
            warn("QuestionCfgList",
                 fmt::format("{:.1f}% of {} sampled plays ask a question with only one possible answer "
                             "(an order of animals all of one kind); keep it at {:.0f}% or less",
                             l.OneAnswer * 100, plays, kRareShare * 100));
        highest = std::max(highest, load.Items);
    }
    return warnings;
}
