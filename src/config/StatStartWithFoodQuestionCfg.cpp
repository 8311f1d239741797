// Counting animals with food scores more the more kinds the level mixes.
#include "config/StatStartWithFoodQuestionCfg.h"

#include "config/LevelCfg.h"

float StatStartWithFoodQuestionCfg::GetSorce(const LevelCfg& cfg) const {
    const float tc = static_cast<float>(cfg.TotalCount);
    if (cfg.AnimalTypeCount == 2) return tc * 1.6f;
    if (cfg.AnimalTypeCount == 3) return tc * 1.8f;
    return tc * 1.5f;
}

std::string StatStartWithFoodQuestionCfg::GetTitle() const { return "<color=#ffa500ff>开始带食物问题</color>"; }

std::string StatStartWithFoodQuestionCfg::GetDesc() const { return "记住出现就带着食物的动物种类和数量"; }
