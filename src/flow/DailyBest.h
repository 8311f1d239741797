// The day's daily parade score, kept in the store under "DailyBest": the date,
// the score and the marks of the day's first run, which writes it from the
// start of its first level on as it goes (DailyRun). Only the latest day is
// kept. The entry goes through the record layer: an unreadable one is never
// replaced, and a damaged one (a score out of range included) is kept aside
// first.
#pragma once

#include <optional>
#include <string>

#include "platform/core/CivilDate.h"
#include "platform/core/Records.h"

struct DailyBest {
    static constexpr const char* kKey = "DailyBest";
    // The marks are one ✔ or ✘ a level.
    static constexpr size_t kMaxMarksBytes = 256;

    CivilDate Date;
    int32_t Sorce = 0;
    std::string Marks;

    // The stored best of `day`, if there is one.
    static std::optional<DailyBest> Of(CivilDate day);
    // Keeps `day` in place of what is stored; false when the store did not keep it.
    static bool Keep(const DailyBest& day);
    friend bool operator==(const DailyBest&, const DailyBest&) = default;
};

// The entry in the record layer: the date and the score are needed.
struct DailyBestRecord {
    using Value = DailyBest;
    static constexpr RecordShape kShape{DailyBest::kKey, 1, 4096, 4};
    static void Read(RecordReader& in, Value& v);
    static void Write(const Value& v, RecordWriter& out);
};
