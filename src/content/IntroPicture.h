// How a kind's intro card pictures the way its question is answered, as its
// row in the kinds' table describes it; the intro card's template draws every
// row's picture with the game's own art, so a kind brings its picture as data
// and the template needs no edit. Kinds may share a picture by its name.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

struct IntroPicture {
    enum class EStyle {
        Count,   // animals above a row of number tiles, the right count ticked
        Order,   // pictures dragged down into numbered slots
        Route,   // three route cards, the right one ticked
        Choice,  // a subject and a question above three animals, the right one ticked
    };

    // The picture's node name in the template ("CountPicture"); empty: none.
    std::string_view Name{};
    EStyle Style = EStyle::Count;
    // Count: the animals carry food from the start, and those carrying it are counted.
    bool Carrying = false;
    // Choice: the subject's sprite, the question beside it, the three animal
    // kinds offered ("Dog") in order, and which of them (from 0) is right.
    std::string_view Subject{};
    std::string_view Question{};
    std::array<std::string_view, 3> Options{};
    int32_t Right = 0;
};
