// The keys the game answers, and their names in input scripts ("Escape",
// "Enter", "Space"). A phone's back button arrives as Escape.
#pragma once

#include <optional>
#include <string_view>

enum class Key { Escape, Enter, Space };

std::string_view ToString(Key key);
std::optional<Key> ParseKey(std::string_view name);
