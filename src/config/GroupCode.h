// The shape of a friend group's code, shared by the ranking server that makes
// codes and the game where players type them: six letters made of syllables,
// consonant then vowel, so that a code reads well aloud ("KAMURO"); typed in
// either case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct GroupCode {
    static constexpr size_t kLength = 6;
    // No C, J, Q, W, X or Y: letters read differently from one language to another.
    static constexpr std::string_view kConsonants = "BDFGHKLMNPRSTVZ";
    static constexpr std::string_view kVowels = "AEIOU";

    // The letters a code may have at `place` (0 to 5).
    static std::string_view LettersAt(size_t place) { return place % 2 == 0 ? kConsonants : kVowels; }
    // The code in upper case, or none when it is not a code's shape.
    static std::optional<std::string> Normal(std::string_view typed);
};
