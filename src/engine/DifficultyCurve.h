// The difficulty curve of a content set: each level's memory load (MemoryLoad)
// and how often its question has only one possible answer (sampled on the
// engine), and the warnings a designer acts on: a level above what a person
// can hold, a level rising more than a step above every level before it, a
// kind first asked on a level that is not gentle, and a level whose question
// tests nothing in more than one play in ten.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/ContentError.h"
#include "config/GameContent.h"
#include "content/MemoryLoad.h"

struct CurveLevel {
    int Level = 0;  // from 1
    std::string File;
    int Entry = 0;
    LevelLoad Load;
    // Share of the sampled plays whose question had only one possible answer.
    double OneAnswer = 0;
};

class DifficultyCurve {
public:
    // A question that tests nothing is rare when at most one play in ten asks one.
    static constexpr double kRareShare = 0.10;
    static constexpr int kPlays = 1000;
    static constexpr uint64_t kSeed = 20250101;

    // Every level of the content, in sequence order; level n is sampled with seed + n,
    // unless it plays exactly as an earlier level, whose sample it shares.
    static std::vector<CurveLevel> Measure(const GameContent& content, int plays = kPlays, uint64_t seed = kSeed);
    // The warnings over the measured levels, in level order.
    static std::vector<ContentError> Warnings(const std::vector<CurveLevel>& levels, int plays = kPlays);

    // The same a level at a time, for content too large to hold every level's
    // measure: Next measures the next level of the sequence, Warn adds the
    // warnings of the next measured level.
    explicit DifficultyCurve(int plays = kPlays, uint64_t seed = kSeed) : mPlays(plays), mSeed(seed) {}
    CurveLevel Next(const GameContent& content, const GameContent::LevelSource& source);
    void Warn(const CurveLevel& level, std::vector<ContentError>& warnings);

private:
    int mPlays;
    uint64_t mSeed;
    // Each distinct level's sample, by what its plays read.
    std::unordered_map<std::string, double> mSampled;
    // What the levels warned so far asked.
    std::set<KindId> mAsked;
    int32_t mHighest = 0;
    bool mFirst = true;
};
