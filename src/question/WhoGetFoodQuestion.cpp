// The food-winner question's text, options and answer.
#include "question/WhoGetFoodQuestion.h"

#include <nlohmann/json.hpp>

#include "model/AnimalName.h"
#include "model/FoodName.h"
#include "question/ChosenForm.h"
#include "question/QuestionText.h"

namespace Model::Question {

using Model::Animal::EAnimalType;

// Words the food-winner question, lists its four picture options and gives the right answer from
// the stored animal. Options, RightAnswer and the chosen form all name an animal by its ToString
// text, so a picked option's value can be compared with RightValue. FoodWords feeds the food's
// name to both the displayed question and the logged line.
const TextTable WhoGetFoodQuestion::DicWithText{
    {"WhoGetFood", "<color=#ffa500ff>{0}</color>在地图中得到了<color=#ffa500ff>{1}</color>"},
};

WhoGetFoodQuestion::WhoGetFoodQuestion(Model::Food::FoodPtr food, Model::Animal::AnimalPtr animal)
    : DicKey("WhoGetFood"), Food(std::move(food)), Animal(std::move(animal)) {}

// A null Animal is a valid state, meaning that nobody got the food, and maps to the None option.
EAnimalType WhoGetFoodQuestion::RightAnswer() const { return Animal ? Animal->Type : EAnimalType::None; }

// The value goes in unchecked; ReadChosen is where a received one is checked.
nlohmann::json WhoGetFoodQuestion::ChosenOf(std::string_view value) const { return {{"animal", value}}; }

std::optional<nlohmann::json> WhoGetFoodQuestion::ReadChosen(KindId kind, const nlohmann::json& sent, std::string& error) {
    const nlohmann::json* v = ChosenForm::Only(kind, sent, "animal", error);
    if (!v) return std::nullopt;
    // "None" is a real answer here, so the flag is true, where the order question passes false.
    if (!ChosenForm::IsAnimalName(*v, true)) {
        error = "\"animal\" is \"Dog\", \"Panda\", \"Rabbit\" or \"None\"";
        return std::nullopt;
    }
    return nlohmann::json{{"animal", *v}};
}

std::vector<PictureOption> WhoGetFoodQuestion::Options() const {
    std::vector<PictureOption> options;
    // The order is relied on: OptionsLine reads the first three entries by index, so None has to
    // stay last to be left out of that line.
    for (EAnimalType type : {EAnimalType::Rabbit, EAnimalType::Panda, EAnimalType::Dog, EAnimalType::None}) {
        // The animal pictures by kind, and a crossed-out paw for nobody.
        const std::string picture = type == EAnimalType::None ? "Textures/UI/Icon_Nobody"
                                                              : "Textures/Animal/" + std::string(ToString(type));
        options.push_back({std::string(ToString(type)), Model::Animal::AnimalName::ByType(type), picture});
    }
    return options;
}

std::string WhoGetFoodQuestion::FoodWords() const {
    // Without a food the wording still gets a name, so QuestionText and AskedLine need no null
    // check of their own.
    return Food ? Model::Food::FoodName::ByType(Food->Type) : std::string("Unknown");
}

std::string WhoGetFoodQuestion::QuestionText() const {
    // The asking words "哪种动物" take the place of {0} and the food's name that of {1}. The temporary
    // string from FoodWords lives until the whole expression ends, so the view of it is valid
    // while FillText copies.
    return FillText(DicWithText[DicKey], {"哪种动物", FoodWords()}) + "?";
}

std::string WhoGetFoodQuestion::AskedLine() const { return "哪个动物得到了" + FoodWords() + "？"; }

std::string WhoGetFoodQuestion::OptionsLine() const {
    const auto options = Options();
    // Indexes 0 to 2 exist because Options returns four entries whatever the food or animal.
    return "options:" + options[0].Value + "," + options[1].Value + "," + options[2].Value;
}

}  // namespace Model::Question
