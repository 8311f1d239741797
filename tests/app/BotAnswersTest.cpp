// The bot can answer every kind of the kinds' table: each kind's question,
// built from a play by its row, has a move of its own in the bot or a right
// option value to tap.
#include <gtest/gtest.h>

#include "app/BotAnswers.h"
#include "config/ContentError.h"
#include "config/JsonFields.h"
#include "content/QuestionKind.h"
#include "model/CreateAnimalGameCommand.h"
#include "platform/core/Random.h"

TEST(BotAnswers, EveryKindOfTheTableCanBeAnswered) {
    Random::Seed(5);
    std::vector<Model::Animal::AnimalPtr> animals;
    std::vector<Command::GameCommandPtr> commands;
    for (auto type : {Model::Animal::EAnimalType::Dog, Model::Animal::EAnimalType::Panda,
                      Model::Animal::EAnimalType::Rabbit}) {
        auto animal = std::make_shared<Model::Animal::Animal>();
        animal->Type = type;
        animals.push_back(animal);
        commands.push_back(std::make_shared<Command::CreateAnimalGameCommand>(animal, "top_1", "bottom_2"));
    }
    std::vector<Model::Food::FoodPtr> foods{std::make_shared<Model::Food::Food>(Model::Food::EFoodType::Food_Dog)};
    std::vector<PlayRecord::FoodAndAnimal> pickups{{foods[0], animals[0]}};
    const PlayRecord play{animals, commands, foods, pickups};
    for (const QuestionKind& kind : QuestionKinds::All()) {
        SCOPED_TRACE(std::string(kind.Id.Stored()));
        std::vector<ContentError> errors;
        const nlohmann::json object = nlohmann::json::object();
        JsonFields fields(object, "questions.json", 0, "q", errors);
        QuestionCfgPtr cfg = kind.Read(fields);
        ASSERT_NE(cfg, nullptr);
        const auto question = QuestionKinds::Build(*cfg, play);
        ASSERT_NE(question, nullptr);
        EXPECT_NE(BotAnswers::For(*question), nullptr);
        EXPECT_TRUE(BotAnswers::HasOwnMove(kind.Id) || !question->RightValue().empty())
            << "a kind without a move of its own is answered by its right option's value";
    }
}
