// The counting question: how many animals of a kind took part.
#pragma once

#include "config/QuestionCfgBase.h"

class StatQuestionCfg : public QuestionCfgBase {
public:
    static constexpr std::string_view kKindName = "StatQuestionCfg";
    float GetSorce(const LevelCfg& cfg) const override;
    std::string GetTitle() const override;
    std::string GetDesc() const override;
    std::string_view KindName() const override { return kKindName; }
};
