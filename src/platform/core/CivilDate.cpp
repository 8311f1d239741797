// Proleptic Gregorian day counting (the days-from-civil algorithm) and the
// wall clock's day.
#include "platform/core/CivilDate.h"

#include <fmt/format.h>

#include "platform/core/Clock.h"

namespace {
// Converts between calendar dates and day counts from 1970-01-01, and tells today's date. Both
// conversions use years that begin in March, which puts the leap day last, and eras of 400 years
// or 146097 days. Today returns the chosen day held here, or else counts whole days in the clock's
// local ticks.
std::optional<CivilDate>& ChosenToday() {
    static std::optional<CivilDate> day;
    return day;
}
// 0001-01-01 to 1970-01-01, the wall clock's ticks start at the former.
constexpr int64_t kDaysFromYearOneToEpoch = 719'162;
constexpr int64_t kTicksPerDay = 864'000'000'000;

bool IsLeap(int32_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
// The month must be 1 to 12, as it indexes the table; Parse tests the month's range before it
// calls this.
int32_t DaysIn(int32_t y, int32_t m) {
    static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}
// Has no overflow check; Parse passes at most four digits.
bool Digits(std::string_view s, int32_t& out) {
    out = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return !s.empty();
}
}  // namespace

std::optional<CivilDate> CivilDate::Parse(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    CivilDate d;
    if (!Digits(text.substr(0, 4), d.year) || !Digits(text.substr(5, 2), d.month) || !Digits(text.substr(8, 2), d.day))
        return std::nullopt;
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysIn(d.year, d.month)) return std::nullopt;
    return d;
}

std::string CivilDate::ToString() const { return fmt::format("{:04}-{:02}-{:02}", year, month, day); }

int64_t CivilDate::DaysSinceEpoch() const {
    const int64_t y = year - (month <= 2 ? 1 : 0);
    // Rounds down for negative years, where plain division would round towards zero.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t mp = (month + 9) % 12;
    // Days before the month, counted from March, plus the day: April has mp 1, and (153 + 2) / 5 =
    // 31.
    const int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The constant moves day 0 from 0000-03-01 to 1970-01-01. That date has era 4 and doe 135080,
    // and 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

CivilDate CivilDate::FromDays(int64_t days) {
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term keeps an era's final day,
    // 146096, in year 399 instead of 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int32_t>(yoe + era * 400 + (m <= 2 ? 1 : 0)), static_cast<int32_t>(m), static_cast<int32_t>(d)};
}

CivilDate CivilDate::Today() {
    if (ChosenToday()) return *ChosenToday();
    const int64_t ticks = Clock::Main().LocalTicks();
    return FromDays(ticks / kTicksPerDay - kDaysFromYearOneToEpoch);
}

void CivilDate::SetToday(std::optional<CivilDate> day) { ChosenToday() = day; }
