// The dated copies of damaged entries: before a damaged entry is written over,
// its text is kept under "KEY.bad.YYYYMMDD-HHMMSS" (the wall clock's time, with
// "-2", "-3"... when that name is taken), and only the newest kKept copies of
// each entry stay.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/KeyValueStore.h"

class BadCopies {
public:
    static constexpr size_t kKept = 3;

    // The copy's key, or none when it could not be written.
    static std::optional<std::string> Keep(KeyValueStore& store, std::string_view key, std::string_view text);
    // The prefix every copy of `key` starts with.
    static std::string PrefixOf(std::string_view key) { return std::string(key) + ".bad."; }
};
