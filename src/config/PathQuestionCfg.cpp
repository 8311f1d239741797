// The route question has one fixed multiplier.
#include "config/PathQuestionCfg.h"

#include "config/LevelCfg.h"

float PathQuestionCfg::GetSorce(const LevelCfg& cfg) const {
    return static_cast<float>(cfg.TotalCount) * 1.3f;
}

std::string PathQuestionCfg::GetTitle() const { return "<color=#ffa500ff>路线问题</color>"; }

std::string PathQuestionCfg::GetDesc() const { return "记住动物行走的路线"; }
