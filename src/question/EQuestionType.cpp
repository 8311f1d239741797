// Names of the question kinds.
#include "question/EQuestionType.h"

namespace Model::Question {

// Maps each kind to its name; the switch has no default, so any other value reaches the empty view
// at the end.
std::string_view ToString(EQuestionType type) {
    switch (type) {
        case EQuestionType::Stat: return "Stat";
        case EQuestionType::Sequence: return "Sequence";
        case EQuestionType::Path: return "Path";
        case EQuestionType::WhoGetFood: return "WhoGetFood";
    }
    return {};
}

}  // namespace Model::Question
