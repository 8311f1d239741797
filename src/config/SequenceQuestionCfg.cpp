// The order question scores more the more animals it asks about (3 to 5).
#include "config/SequenceQuestionCfg.h"

#include "config/LevelCfg.h"

float SequenceQuestionCfg::GetSorce(const LevelCfg& cfg) const {
    const float tc = static_cast<float>(cfg.TotalCount);
    if (SequenceAnimalCnt == 3) return tc * 1.1f;
    if (SequenceAnimalCnt == 4) return tc * 1.2f;
    if (SequenceAnimalCnt == 5) return tc * 1.3f;
    return tc * 1.0f;
}

std::string SequenceQuestionCfg::GetTitle() const { return "<color=#ffa500ff>顺序问题</color>"; }

std::string SequenceQuestionCfg::GetDesc() const { return "记住动物出现的顺序"; }
