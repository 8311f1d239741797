// The counting question: how many animals of a kind took part.
#pragma once

#include "config/QuestionCfgBase.h"

class StatQuestionCfg : public QuestionCfgBase {
public:
    static constexpr KindInfo kInfo{.Stored = "Stat", .CfgName = "StatQuestionCfg", .Name = "统计"};
    static constexpr KindId kKind{kInfo};
    float GetSorce(const LevelCfg& cfg) const override;
    std::string GetTitle() const override;
    std::string GetDesc() const override;
    KindId Kind() const override { return kKind; }
};
