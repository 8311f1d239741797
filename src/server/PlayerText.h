// The two texts players send: a nickname (the rule of config/Nickname, its
// problems in words for the API's errors) and a group code (six letters made
// of syllables, consonant then vowel, so that it reads well aloud; typed in
// either case).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/GroupCode.h"
#include "config/Nickname.h"

class PlayerText {
public:
    static constexpr size_t kCodeLength = GroupCode::kLength;

    // Empty when the nickname may be shown; else why not.
    static std::string NicknameProblem(std::string_view nickname);
    // The code in upper case, or none when it is not a code's shape.
    static std::optional<std::string> NormalCode(std::string_view typed);
    // A fresh code from the system's random source.
    static std::string NewCode();
};
