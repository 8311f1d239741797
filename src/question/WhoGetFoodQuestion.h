// The food-winner question: which animal picked up a given food on the map,
// answered by picking a picture of rabbit, panda, dog or nobody (in that
// order). With no animal the right answer is the nobody option, EAnimalType None.
#pragma once

#include <optional>
#include <string>

#include "model/Animal.h"
#include "model/Food.h"
#include "question/PictureChoiceQuestion.h"

namespace Model::Question {

class WhoGetFoodQuestion : public PictureChoiceQuestion {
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

    // The animal a player picked: {"animal": "Rabbit"} ("None": nobody).
    nlohmann::json ChosenOf(std::string_view value) const override;
    // A sent animal in that form; none, with `error`, when it is not one.
    static std::optional<nlohmann::json> ReadChosen(KindId kind, const nlohmann::json& sent, std::string& error);

    std::vector<PictureOption> Options() const override;
    std::string QuestionText() const override;
    int32_t AnswerSeconds() const override { return 10; }
    const Model::Animal::Animal* StarredAnimal() const override { return Animal.get(); }
    std::string AskedLine() const override;
    // The first three options' values, as this question has always logged them.
    std::string OptionsLine() const override;
    std::string RightLine() const override { return "Question Animal Type:" + RightValue(); }

private:
    std::string FoodWords() const;
};

}  // namespace Model::Question
