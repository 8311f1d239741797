// The counting question over the animals that carry their food from the start.
// A level that lists it lets its animals start with food in every play.
#pragma once

#include "config/QuestionCfgBase.h"

class StatStartWithFoodQuestionCfg : public QuestionCfgBase {
public:
    static constexpr std::string_view kKindName = "StatStartWithFoodQuestionCfg";
    float GetSorce(const LevelCfg& cfg) const override;
    std::string GetTitle() const override;
    std::string GetDesc() const override;
    std::string_view KindName() const override { return kKindName; }
};
