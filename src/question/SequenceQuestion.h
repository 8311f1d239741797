// The order question: the first animals of the play, in the order they appeared.
#pragma once

#include <string>
#include <vector>

#include "model/Animal.h"
#include "question/QuestionBase.h"

namespace Model::Question {

class SequenceQuestion : public QuestionBase {
public:
    static const TextTable DicWithText;

    // Takes the first `cnt` animals of `animaList`: none for cnt 0 or below, and
    // no more than the list holds, so Cnt is always the length of AnimaList.
    SequenceQuestion(const std::vector<Animal::AnimalPtr>& animaList, int32_t cnt);

    std::vector<Animal::AnimalPtr> AnimaList;
    int32_t Cnt = 0;
    std::string DicKey;

    std::string_view TypeName() const override { return "Sequence"; }
    // The kinds of AnimaList, in order: the order a right answer puts them in.
    std::vector<Animal::EAnimalType> RightOrder() const;
    // Every order of animals all of one kind is the right one.
    bool HasOneAnswer() const override;
};

}  // namespace Model::Question
