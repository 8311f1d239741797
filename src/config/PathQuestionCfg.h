// The route question: which routes did the animals walk.
#pragma once

#include "config/QuestionCfgBase.h"

class PathQuestionCfg : public QuestionCfgBase {
public:
    static constexpr KindId kKind{"Path"};
    float GetSorce(const LevelCfg& cfg) const override;
    std::string GetTitle() const override;
    std::string GetDesc() const override;
    KindId Kind() const override { return kKind; }
};
