// Naming, writing and pruning the copies.
#include "platform/core/BadCopies.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>
#include <vector>

#include "platform/core/CivilDate.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace {
// Saves a damaged entry's text under a dated key, then deletes the oldest copies beyond kKept.
// Keep lists the entry's existing copies, OrderOf turns each key's suffix into a sortable pair,
// and Stamp names the new copy from the wall clock. Keys whose suffix does not parse are neither
// counted nor deleted. The new copy is written before the old ones go, so a failed write costs no
// earlier copy.
std::string Stamp() {
    constexpr int64_t kTicksPerSecond = 10'000'000;
    constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    constexpr int64_t kDaysFromYearOneToEpoch = 719'162;
    const int64_t ticks = Clock::Main().WallTicks();
    const CivilDate day = CivilDate::FromDays(ticks / kTicksPerDay - kDaysFromYearOneToEpoch);
    const int64_t seconds = ticks % kTicksPerDay / kTicksPerSecond;
    return fmt::format("{0:04}{1:02}{2:02}-{3:02}{4:02}{5:02}", day.year, day.month, day.day, seconds / 3600,
                       seconds / 60 % 60, seconds % 60);
}

// "20261224-103005" is (stamp, 1), "20261224-103005-2" is (stamp, 2); none for other names.
std::optional<std::pair<std::string, long>> OrderOf(std::string_view suffix) {
    constexpr size_t kStamp = 15;
    if (suffix.size() < kStamp || suffix[8] != '-') return std::nullopt;
    for (size_t i = 0; i < kStamp; ++i)
        if (i != 8 && (suffix[i] < '0' || suffix[i] > '9')) return std::nullopt;
    long n = 1;
    if (suffix.size() > kStamp) {
        // Allows one to six digits after the second dash, which keeps the number below well within
        // a long.
        if (suffix[kStamp] != '-' || suffix.size() == kStamp + 1 || suffix.size() > kStamp + 7) return std::nullopt;
        n = 0;
        for (char c : suffix.substr(kStamp + 1)) {
            if (c < '0' || c > '9') return std::nullopt;
            n = n * 10 + (c - '0');
        }
    }
    return std::make_pair(std::string(suffix.substr(0, kStamp)), n);
}
}  // namespace

std::optional<std::string> BadCopies::Keep(KeyValueStore& store, std::string_view key, std::string_view text) {
    const std::string prefix = PrefixOf(key);
    std::vector<std::pair<std::pair<std::string, long>, std::string>> copies;  // (stamp, n) and key
    for (std::string& copy : store.Keys(prefix))
        if (auto order = OrderOf(std::string_view(copy).substr(prefix.size()))) copies.emplace_back(*order, copy);
    const std::string stamp = Stamp();
    long n = 1;
    // Goes one past the highest number of this second instead of filling gaps: with 1 and 3
    // present the new copy is 4, so it sorts as the newest.
    for (const auto& [order, copy] : copies)
        if (order.first == stamp) n = std::max(n, order.second + 1);
    const std::string name = n == 1 ? prefix + stamp : fmt::format("{0}{1}-{2}", prefix, stamp, n);
    if (!store.SetString(name, text)) return std::nullopt;
    copies.push_back({{stamp, n}, name});
    // Numbers compare as integers, so copy 10 follows copy 9; sorting the key text would put "-10"
    // before "-2".
    std::sort(copies.begin(), copies.end());
    // Adding to i avoids an unsigned subtraction that would wrap with fewer than kKept copies.
    // Five copies lose indexes 0 and 1.
    for (size_t i = 0; i + kKept < copies.size(); ++i)
        if (!store.DeleteKey(copies[i].second)) Log::Warning("store: cannot remove the old copy " + copies[i].second);
    return name;
}
