// One authored level: its start, end and food points, how many animals and kinds
// it shows, which question kinds it may ask with what weight, and whether the
// play opens with a help text. The score, the number of food items and whether
// animals may start with food are computed from its question list.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/PointList.h"
#include "config/QuestionCfgBase.h"

class LevelCfg {
public:
    PointList BeginPosList{"top_1", "top_2"};
    PointList EndPosList{"bottom_1", "bottom_2"};
    PointList FoodPosList{"mid_1", "mid_2", "mid_3"};
    int32_t TotalCount = 5;
    // Authored spacing between animals; the play is spaced by the live tunable instead.
    float Interval = 1.0f;
    int32_t AnimalTypeCount = 3;
    std::vector<QuestionCfgPtr> QuestionCfgList;
    bool IsHelpStr = false;

    // Sum of every listed kind's score in single precision, rounded once at the
    // end, halves to even (6.5 gives 6, 7.5 gives 8).
    int32_t GetSorce() const;
    // The food placed by the first configuration of the list whose kind places
    // food (the food-winner's FoodTypeCount), else 0.
    int32_t GetFoodTypeCount() const;
    // True when the list holds a kind that lets animals start with food.
    bool IsWithFood() const;
};

using LevelCfgPtr = std::shared_ptr<LevelCfg>;
