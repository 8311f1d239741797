// The counting question over the animals that carry their food from the start.
// A level that lists it lets its animals start with food in every play.
#pragma once

#include "config/QuestionCfgBase.h"

class StatStartWithFoodQuestionCfg : public QuestionCfgBase {
public:
    static constexpr KindInfo kInfo{.Stored = "StatStartWithFood", .CfgName = "StatStartWithFoodQuestionCfg", .Name = "开始带食物", .AnimalsStartWithFood = true};
    static constexpr KindId kKind{kInfo};
    float GetSorce(const LevelCfg& cfg) const override;
    std::string GetTitle() const override;
    std::string GetDesc() const override;
    KindId Kind() const override { return kKind; }
};
