// The kinds' names and the look-ups by class.
#include "flow/AnswerKind.h"

#include "config/PathQuestionCfg.h"
#include "config/SequenceQuestionCfg.h"
#include "config/StatQuestionCfg.h"
#include "config/StatStartWithFoodQuestionCfg.h"
#include "config/WhoGetFoodQuestionCfg.h"
#include "question/PathQuestion.h"
#include "question/SequenceQuestion.h"
#include "question/StatStartWithFoodQuestion.h"
#include "question/WhoGetFoodQuestion.h"

const std::array<AnswerKindInfo, kAnswerKindCount>& AnswerKinds() {
    static const std::array<AnswerKindInfo, kAnswerKindCount> kinds = {{
        {EAnswerKind::Stat, "Stat", "统计"},
        {EAnswerKind::StatStartWithFood, "StatStartWithFood", "开始带食物"},
        {EAnswerKind::Sequence, "Sequence", "顺序"},
        {EAnswerKind::Path, "Path", "路线"},
        {EAnswerKind::WhoGetFood, "WhoGetFood", "中途得食物"},
    }};
    return kinds;
}

const AnswerKindInfo& InfoOf(EAnswerKind kind) { return AnswerKinds()[static_cast<size_t>(kind)]; }

std::optional<EAnswerKind> AnswerKindFromId(std::string_view id) {
    for (const auto& k : AnswerKinds())
        if (id == k.id) return k.kind;
    return std::nullopt;
}

std::optional<EAnswerKind> AnswerKindOf(const Model::Question::QuestionBase& question) {
    using namespace Model::Question;
    if (dynamic_cast<const StatStartWithFoodQuestion*>(&question)) return EAnswerKind::StatStartWithFood;
    if (dynamic_cast<const StatQuestion*>(&question)) return EAnswerKind::Stat;
    if (dynamic_cast<const SequenceQuestion*>(&question)) return EAnswerKind::Sequence;
    if (dynamic_cast<const PathQuestion*>(&question)) return EAnswerKind::Path;
    if (dynamic_cast<const WhoGetFoodQuestion*>(&question)) return EAnswerKind::WhoGetFood;
    return std::nullopt;
}

std::optional<EAnswerKind> AnswerKindOf(const QuestionCfgBase& cfg) {
    if (dynamic_cast<const StatStartWithFoodQuestionCfg*>(&cfg)) return EAnswerKind::StatStartWithFood;
    if (dynamic_cast<const StatQuestionCfg*>(&cfg)) return EAnswerKind::Stat;
    if (dynamic_cast<const SequenceQuestionCfg*>(&cfg)) return EAnswerKind::Sequence;
    if (dynamic_cast<const PathQuestionCfg*>(&cfg)) return EAnswerKind::Path;
    if (dynamic_cast<const WhoGetFoodQuestionCfg*>(&cfg)) return EAnswerKind::WhoGetFood;
    return std::nullopt;
}
