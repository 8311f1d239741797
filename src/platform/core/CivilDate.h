// A calendar day ("2026-12-23"): parsing and printing, whole-day arithmetic,
// and today's date from the local wall clock, which a run may set to another
// day (a replayed daily parade, a history made for a month of days).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct CivilDate {
    int32_t year = 1970;
    int32_t month = 1;  // 1..12
    int32_t day = 1;    // 1..31

    // Exactly "YYYY-MM-DD" naming a real day of the years 1..9999; else none.
    static std::optional<CivilDate> Parse(std::string_view text);
    std::string ToString() const;
    // Days since 1970-01-01 (negative before it), and back.
    int64_t DaysSinceEpoch() const;
    static CivilDate FromDays(int64_t days);
    CivilDate AddDays(int64_t days) const { return FromDays(DaysSinceEpoch() + days); }

    // The player's local calendar day (Clock::Main().LocalTicks()), unless SetToday chose one.
    static CivilDate Today();
    static void SetToday(std::optional<CivilDate> day);

    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};
