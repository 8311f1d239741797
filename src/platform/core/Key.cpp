// The names of the keys.
#include "platform/core/Key.h"

#include <array>
#include <utility>

namespace {
// Maps keys to names and back by scanning one table, so both directions agree; a name must match
// exactly, case included, or no key is returned.
constexpr std::array<std::pair<Key, std::string_view>, 3> kNames{{
    {Key::Escape, "Escape"},
    {Key::Enter, "Enter"},
    {Key::Space, "Space"},
}};
}  // namespace

std::string_view ToString(Key key) {
    for (const auto& [k, name] : kNames)
        if (k == key) return name;
    return {};
}

std::optional<Key> ParseKey(std::string_view name) {
    for (const auto& [k, n] : kNames)
        if (n == name) return k;
    return std::nullopt;
}
