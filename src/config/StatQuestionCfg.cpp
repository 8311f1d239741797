// Counting scores more the more kinds the level mixes (single-precision products).
#include "config/StatQuestionCfg.h"

#include "config/LevelCfg.h"

float StatQuestionCfg::GetSorce(const LevelCfg& cfg) const {
    const float tc = static_cast<float>(cfg.TotalCount);
    if (cfg.AnimalTypeCount == 2) return tc * 1.1f;
    if (cfg.AnimalTypeCount == 3) return tc * 1.3f;
    return tc * 1.0f;
}

std::string StatQuestionCfg::GetTitle() const { return "<color=#ffa500ff>统计问题</color>"; }

std::string StatQuestionCfg::GetDesc() const { return "记住动物的种类和数量"; }
