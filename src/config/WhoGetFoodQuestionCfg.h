// The food-winner question: which animal picked up a given food on the map.
// A level that lists it places food in every play, whatever kind is drawn.
#pragma once

#include "config/QuestionCfgBase.h"

class WhoGetFoodQuestionCfg : public QuestionCfgBase {
public:
    static constexpr KindInfo kInfo{.Stored = "WhoGetFood", .CfgName = "WhoGetFoodQuestionCfg", .Name = "中途得食物", .PlacesFood = true};
    static constexpr KindId kKind{kInfo};
    // How many food items, each of a different kind, are placed on the map.
    int32_t FoodTypeCount = 3;

    float GetSorce(const LevelCfg& cfg) const override;
    std::string GetTitle() const override;
    std::string GetDesc() const override;
    KindId Kind() const override { return kKind; }
    int32_t FoodPlaced() const override { return FoodTypeCount; }
};
