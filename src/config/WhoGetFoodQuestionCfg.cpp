// The food-winner question scores more the more food lies on the map (1 to 3).
#include "config/WhoGetFoodQuestionCfg.h"

#include "config/LevelCfg.h"

float WhoGetFoodQuestionCfg::GetSorce(const LevelCfg& cfg) const {
    const float tc = static_cast<float>(cfg.TotalCount);
    if (FoodTypeCount == 1) return tc * 1.1f;
    if (FoodTypeCount == 2) return tc * 1.2f;
    if (FoodTypeCount == 3) return tc * 1.3f;
    return tc * 1.0f;
}

std::string WhoGetFoodQuestionCfg::GetTitle() const { return "<color=#ffa500ff>中途得食物问题</color>"; }

std::string WhoGetFoodQuestionCfg::GetDesc() const { return "记住哪种动物在地图中得到哪种食物"; }
