// The counting question over the animals that carried their food from the
// start, by species or over all species. When no animal started with food it
// asks "All_Food" with the answer 0.
#pragma once

#include "question/StatQuestion.h"

namespace Model::Question {

class StatStartWithFoodQuestion : public StatQuestion {
public:
    static const TextTable DicWithText;
    static const KeysTable DicWithKeys;

    explicit StatStartWithFoodQuestion(const std::vector<Animal::AnimalPtr>& animalist);

    const TextTable& GetDicWithText() const override { return DicWithText; }
    const KeysTable& GetDicWithKeys() const override { return DicWithKeys; }
};

}  // namespace Model::Question
