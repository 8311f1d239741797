// What a level asks a player to keep in mind: for each question it may ask,
// the things to hold through the parade (from the kinds' table), the heaviest
// of them, which is what the player must be ready for since the question is
// drawn only after the parade, and how many animals walk past meanwhile.
//
// The bound: Cowan (2001) puts what adults hold at once, when they cannot
// rehearse or chunk, at about four items, three to five from person to
// person; Miller's seven plus or minus two counted items people could repeat
// to themselves, which a parade that brings a new animal every second leaves
// no time for. A level asks at most five (the top of Cowan's range), and a
// level that first asks a kind at most three, so the kind is learnt with room
// to spare.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/LevelCfg.h"
#include "kinds/KindId.h"

struct QuestionLoad {
    KindId Kind;
    // The configuration's authored name.
    std::string Name;
    int32_t Items = 0;
};

struct LevelLoad {
    // The heaviest question's items, and its kind (empty when nothing is asked).
    int32_t Items = 0;
    KindId Heaviest;
    // Animals walking in one play.
    int32_t Walking = 0;
    // One row per listed configuration with a positive weight, in list order.
    std::vector<QuestionLoad> Questions;
};

class MemoryLoad {
public:
    // Most items a level may ask: the top of Cowan's three to five.
    static constexpr int32_t kHoldable = 5;
    // Most items on the level that first asks a kind.
    static constexpr int32_t kGentle = 3;
    // How far a level may rise above every level before it.
    static constexpr int32_t kStep = 1;

    // `names` are the authored names of the level's configurations, in list order (may be shorter).
    static LevelLoad Of(const LevelCfg& level, const std::vector<std::string>& names = {});
};
