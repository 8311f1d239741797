// The order question: in which order did the first animals appear.
#pragma once

#include "config/QuestionCfgBase.h"

class SequenceQuestionCfg : public QuestionCfgBase {
public:
    static constexpr KindInfo kInfo{.Stored = "Sequence", .CfgName = "SequenceQuestionCfg", .Name = "顺序"};
    static constexpr KindId kKind{kInfo};
    // How many of the first animals the question asks about.
    int32_t SequenceAnimalCnt = 3;

    float GetSorce(const LevelCfg& cfg) const override;
    std::string GetTitle() const override;
    std::string GetDesc() const override;
    KindId Kind() const override { return kKind; }
};
