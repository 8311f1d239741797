// The food-winner question's text and answer.
#include "question/WhoGetFoodQuestion.h"

namespace Model::Question {

const TextTable WhoGetFoodQuestion::DicWithText{
    {"WhoGetFood", "<color=#ffa500ff>{0}</color>在地图中得到了<color=#ffa500ff>{1}</color>"},
};

WhoGetFoodQuestion::WhoGetFoodQuestion(Model::Food::FoodPtr food, Model::Animal::AnimalPtr animal)
    : DicKey("WhoGetFood"), Food(std::move(food)), Animal(std::move(animal)) {}

Model::Animal::EAnimalType WhoGetFoodQuestion::RightAnswer() const {
    return Animal ? Animal->Type : Model::Animal::EAnimalType::None;
}

}  // namespace Model::Question
