// The five kinds of question as the answer history and the progress screen
// count them: their stored names and Chinese names, and the kind of a built
// question or of a question configuration. Both counting kinds build a Stat
// question; the one that counts animals carrying food is told apart by class.
#pragma once

#include <array>
#include <optional>
#include <string_view>

class QuestionCfgBase;
namespace Model::Question {
class QuestionBase;
}

enum class EAnswerKind { Stat = 0, StatStartWithFood = 1, Sequence = 2, Path = 3, WhoGetFood = 4 };

struct AnswerKindInfo {
    EAnswerKind kind;
    const char* id;    // the stored name
    const char* name;  // the Chinese name players see
};

constexpr int kAnswerKindCount = 5;
const std::array<AnswerKindInfo, kAnswerKindCount>& AnswerKinds();
const AnswerKindInfo& InfoOf(EAnswerKind kind);
std::optional<EAnswerKind> AnswerKindFromId(std::string_view id);
std::optional<EAnswerKind> AnswerKindOf(const Model::Question::QuestionBase& question);
std::optional<EAnswerKind> AnswerKindOf(const QuestionCfgBase& cfg);
