// The route question: which routes did the animals walk.
#pragma once

#include "config/QuestionCfgBase.h"

class PathQuestionCfg : public QuestionCfgBase {
public:
    static constexpr KindInfo kInfo{.Stored = "Path", .CfgName = "PathQuestionCfg", .Name = "路线"};
    static constexpr KindId kKind{kInfo};
    float GetSorce(const LevelCfg& cfg) const override;
    std::string GetTitle() const override;
    std::string GetDesc() const override;
    KindId Kind() const override { return kKind; }
};
