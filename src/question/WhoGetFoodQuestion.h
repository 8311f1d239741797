// The food-winner question: which animal picked up a given food on the map. With
// no animal the right answer is the nobody option, EAnimalType None.
#pragma once

#include <string>

#include "model/Animal.h"
#include "model/Food.h"
#include "question/QuestionBase.h"

namespace Model::Question {

class WhoGetFoodQuestion : public QuestionBase {
public:
    // {0}: the animal wording, {1}: the food's name.
    static const TextTable DicWithText;

    WhoGetFoodQuestion(Model::Food::FoodPtr food, Model::Animal::AnimalPtr animal);

    std::string DicKey;
    Model::Food::FoodPtr Food;
    Model::Animal::AnimalPtr Animal;  // null: no animal picked food up

    // Animal's kind, or None when no animal picked the food up.
    Model::Animal::EAnimalType RightAnswer() const;

    std::string_view TypeName() const override { return "WhoGetFood"; }
    std::string RightValue() const override { return std::string(Model::Animal::ToString(RightAnswer())); }
};

}  // namespace Model::Question
