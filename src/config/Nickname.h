// The rule for a ranking nickname, shared by the ranking server that stores
// it and the game that offers one: 1 to 12 characters of valid UTF-8, each
// printable (no control, format or separator characters), no leading or
// trailing space, and nothing that reads as a link.
#pragma once

#include <cstddef>
#include <string_view>

enum class NicknameProblem { None, Empty, NotUtf8, Unprintable, TooLong, EdgeSpace, Link };

struct Nickname {
    static constexpr size_t kMaxChars = 12;
    static constexpr size_t kMaxBytes = 48;  // 12 characters of up to 4 bytes

    static NicknameProblem Check(std::string_view nickname);
    // The problem's name in the server's refusal ("too_long"), and back (None for an unknown name).
    static std::string_view Name(NicknameProblem problem);
    static NicknameProblem FromName(std::string_view name);
};
