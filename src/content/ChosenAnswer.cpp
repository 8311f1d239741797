// Chosen answers through the question and the kind's row.
#include "content/ChosenAnswer.h"

#include "content/QuestionKind.h"

using nlohmann::json;

// Forwards both sides of a judged answer: the question gives the right one, and the reader in the
// kind's row turns a sent one into canonical form.
json ChosenAnswer::RightOf(const Model::Question::QuestionBase& question) { return question.RightChosen(); }

std::optional<json> ChosenAnswer::Read(KindId kind, const json& sent, std::string& error) {
    const QuestionKind* row = QuestionKinds::Find(kind);
    // A kind whose row has no reader is refused just like one without a row.
    if (!row || !row->ReadAnswer) {
        error = "unknown kind";
        return std::nullopt;
    }
    return row->ReadAnswer(kind, sent, error);
}
