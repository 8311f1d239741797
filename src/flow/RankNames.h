// Nicknames to pick from on the ranking screen, so that a player on a phone
// gets one with a tap and no keyboard: a word for how someone plays and an
// animal ("机灵的熊猫"), drawn without repeats. Every name keeps the nickname
// rule (config/Nickname).
#pragma once

#include <string>
#include <vector>

class RandomSource;

struct RankNames {
    static constexpr size_t kShown = 6;

    // `count` different names, drawn from `random`.
    static std::vector<std::string> Draw(RandomSource& random, size_t count = kShown);
    // Every name Draw can give.
    static std::vector<std::string> All();
};
