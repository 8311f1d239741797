// What a question kind is before anything reads or asks it: the name its
// answers are stored under, the name its configurations carry in the content,
// the name players see, and what listing it does to a level's play. Each kind
// declares one, beside its configuration class; its KindId points at it.
#pragma once

#include <string_view>

struct KindInfo {
    // The name its answers are stored under ("Stat", "Path", ...).
    std::string_view Stored{};
    // The "Kind" of its configurations in the content ("StatQuestionCfg").
    std::string_view CfgName{};
    // The name players see (the progress screen, `--stats`).
    std::string_view Name{};
    // Whether a level listing it places food in every play, whatever kind is
    // drawn: as many items as the first such configuration's FoodPlaced().
    bool PlacesFood = false;
    // Whether a level listing it lets animals start with food.
    bool AnimalsStartWithFood = false;
};
