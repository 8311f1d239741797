// The route question: the start and end point of every animal of the play, in
// order of entry, repeated routes included.
#pragma once

#include <string>
#include <vector>

#include "question/QuestionBase.h"

namespace Model::Question {

class PathQuestion : public QuestionBase {
public:
    struct OnePath {
        std::string BeginId;
        std::string EndId;
        bool operator==(const OnePath& other) const { return BeginId == other.BeginId && EndId == other.EndId; }
    };

    static const TextTable DicWithText;

    // Takes over the given list.
    explicit PathQuestion(std::vector<OnePath> pathList);

    std::vector<OnePath> PathList;
    std::string DicKey;
};

}  // namespace Model::Question
