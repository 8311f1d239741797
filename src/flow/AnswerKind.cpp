// The kinds' names, and the look-up through the question kinds' table.
#include "flow/AnswerKind.h"

#include "config/QuestionKind.h"

// Holds one table that ties each answer kind to its configuration name, stored name and shown
// name, and the look-ups that search it. Rows must stay in the enum's order, because InfoOf uses
// the kind's value as the index.
const std::array<AnswerKindInfo, kAnswerKindCount>& AnswerKinds() {
    static const std::array<AnswerKindInfo, kAnswerKindCount> kinds = {{
        {EAnswerKind::Stat, "StatQuestionCfg", "Stat", "统计"},
        {EAnswerKind::StatStartWithFood, "StatStartWithFoodQuestionCfg", "StatStartWithFood", "开始带食物"},
        {EAnswerKind::Sequence, "SequenceQuestionCfg", "Sequence", "顺序"},
        {EAnswerKind::Path, "PathQuestionCfg", "Path", "路线"},
        {EAnswerKind::WhoGetFood, "WhoGetFoodQuestionCfg", "WhoGetFood", "中途得食物"},
    }};
    return kinds;
}

const AnswerKindInfo& InfoOf(EAnswerKind kind) { return AnswerKinds()[static_cast<size_t>(kind)]; }

// Exact match on the stored name; an unknown one gives none.
std::optional<EAnswerKind> AnswerKindFromId(std::string_view id) {
    for (const auto& k : AnswerKinds())
        if (id == k.id) return k.kind;
    return std::nullopt;
}

// Goes through the question kinds' table to get the configuration's content name; a kind without a
// row here gives none.
std::optional<EAnswerKind> AnswerKindOf(const QuestionCfgBase& cfg) {
    const QuestionKind* kind = QuestionKinds::Of(cfg);
    if (!kind) return std::nullopt;
    for (const auto& k : AnswerKinds())
        if (kind->CfgName == k.cfgName) return k.kind;
    return std::nullopt;
}
