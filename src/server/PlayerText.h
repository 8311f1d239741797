// The two texts players type: a nickname (1 to 12 characters of valid UTF-8,
// each printable: no control, format or separator characters, no leading or
// trailing space, and nothing that reads as a link) and a group code (six
// letters made of syllables, consonant then vowel, so that it reads well aloud;
// typed in either case).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/GroupCode.h"

class PlayerText {
public:
    static constexpr size_t kMaxNicknameChars = 12;
    static constexpr size_t kCodeLength = GroupCode::kLength;

    // Empty when the nickname may be shown; else why not.
    static std::string NicknameProblem(std::string_view nickname);
    // The code in upper case, or none when it is not a code's shape.
    static std::optional<std::string> NormalCode(std::string_view typed);
    // A fresh code from the system's random source.
    static std::string NewCode();
};
