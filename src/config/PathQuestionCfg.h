// The route question: which routes did the animals walk.
#pragma once

#include "config/QuestionCfgBase.h"

class PathQuestionCfg : public QuestionCfgBase {
public:
    static constexpr std::string_view kKindName = "PathQuestionCfg";
    float GetSorce(const LevelCfg& cfg) const override;
    std::string GetTitle() const override;
    std::string GetDesc() const override;
    std::string_view KindName() const override { return kKindName; }
};
