// The five kinds of question as the answer history and the progress screen
// count them: their stored names and Chinese names, joined to the question
// kinds' table by the content name of their configurations. The kind of an
// answer is that of the configuration drawn for the play (both counting kinds
// ask a Stat question, so the question alone would not tell them apart).
#pragma once

#include <array>
#include <optional>
#include <string_view>

class QuestionCfgBase;

enum class EAnswerKind { Stat = 0, StatStartWithFood = 1, Sequence = 2, Path = 3, WhoGetFood = 4 };

struct AnswerKindInfo {
    EAnswerKind kind;
    const char* cfgName;  // the content name of its configurations
    const char* id;       // the stored name
    const char* name;  // the Chinese name players see
};

constexpr int kAnswerKindCount = 5;
const std::array<AnswerKindInfo, kAnswerKindCount>& AnswerKinds();
const AnswerKindInfo& InfoOf(EAnswerKind kind);
std::optional<EAnswerKind> AnswerKindFromId(std::string_view id);
std::optional<EAnswerKind> AnswerKindOf(const QuestionCfgBase& cfg);
