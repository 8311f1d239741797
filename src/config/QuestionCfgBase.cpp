// The base answers of a question configuration of no known kind.
#include "config/QuestionCfgBase.h"

#include "config/LevelCfg.h"

float QuestionCfgBase::GetSorce(const LevelCfg& cfg) const { return static_cast<float>(cfg.TotalCount); }

std::string QuestionCfgBase::GetTitle() const { return "未知问题"; }

std::string QuestionCfgBase::GetDesc() const { return "未知问题描述"; }
