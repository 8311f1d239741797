// The table of question kinds: each kind is found by its content name and by a
// configuration of it, reads a configuration of its own kind, builds the
// question of its kind, carrying its KindId, from a play, and reads back the
// question's right answer in its chosen form.
#include <gtest/gtest.h>

#include <set>

#include "config/ContentError.h"
#include "config/JsonFields.h"
#include "content/ChosenAnswer.h"
#include "content/QuestionKind.h"
#include "model/CreateAnimalGameCommand.h"
#include "model/CreateFoodGameCommand.h"
#include "platform/core/Random.h"

using Model::Animal::Animal;
using Model::Animal::EAnimalType;

namespace {
struct Play {
    std::vector<Model::Animal::AnimalPtr> animals;
    std::vector<Command::GameCommandPtr> commands;
    std::vector<Model::Food::FoodPtr> foods;
    std::vector<PlayRecord::FoodAndAnimal> pickups;
    PlayRecord Record() const { return {animals, commands, foods, pickups}; }
};

// Three dogs from top_1 to bottom_2, and a bone the second one took.
Play DogsAndABone() {
    Play play;
    for (int i = 0; i < 3; ++i) {
        auto animal = std::make_shared<Animal>();
        animal->Type = EAnimalType::Dog;
        play.animals.push_back(animal);
        play.commands.push_back(std::make_shared<Command::CreateAnimalGameCommand>(animal, "top_1", "bottom_2"));
    }
    play.foods.push_back(std::make_shared<Model::Food::Food>(Model::Food::EFoodType::Food_Dog));
    play.pickups.push_back({play.foods[0], play.animals[1]});
    return play;
}
}  // namespace

TEST(QuestionKinds, EachKindIsFoundByItsNameAndIdReadsItsOwnConfigurationAndAsksAQuestionCarryingItsId) {
    Random::Seed(3);
    const Play play = DogsAndABone();
    std::set<std::string_view> names;
    for (const QuestionKind& kind : QuestionKinds::All()) {
        SCOPED_TRACE(std::string(kind.Id.CfgName()));
        EXPECT_TRUE(names.insert(kind.Id.CfgName()).second) << "names are unique";
        EXPECT_EQ(QuestionKinds::ByName(kind.Id.CfgName()), &kind);
        std::vector<ContentError> errors;
        const nlohmann::json object = nlohmann::json::object();
        JsonFields fields(object, "questions.json", 0, "q", errors);
        QuestionCfgPtr cfg = kind.Read(fields);
        ASSERT_NE(cfg, nullptr);
        EXPECT_TRUE(errors.empty());
        EXPECT_EQ(cfg->Kind(), kind.Id);
        EXPECT_EQ(QuestionKinds::Of(*cfg), &kind);
        auto question = QuestionKinds::Build(*cfg, play.Record());
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->Kind, kind.Id);
        // The right answer as a daily run sends it reads back, unchanged, through the row.
        ASSERT_NE(kind.ReadAnswer, nullptr);
        std::string error;
        const nlohmann::json right = question->RightChosen();
        EXPECT_EQ(ChosenAnswer::Read(kind.Id, right, error), std::optional<nlohmann::json>(right)) << error;
        EXPECT_EQ(ChosenAnswer::RightOf(*question), right);
        EXPECT_EQ(QuestionKinds::Find(kind.Id), &kind);
        EXPECT_EQ(QuestionKinds::ByStored(kind.Id.Stored()), &kind);
        EXPECT_EQ(&QuestionKinds::All()[QuestionKinds::IndexOf(kind.Id)], &kind);
        EXPECT_FALSE(kind.Id.Name().empty());
    }
    EXPECT_EQ(QuestionKinds::ByName("RiddleQuestionCfg"), nullptr);
    EXPECT_EQ(QuestionKinds::ByName(""), nullptr);
    EXPECT_EQ(QuestionKinds::Of(QuestionCfgBase{}), nullptr);
    EXPECT_EQ(QuestionKinds::Build(QuestionCfgBase{}, play.Record()), nullptr);
}

TEST(QuestionKinds, AFoodWinnerPlayWithNoFoodOnTheMapAsksNothing) {
    const QuestionKind* kind = QuestionKinds::ByName("WhoGetFoodQuestionCfg");
    ASSERT_NE(kind, nullptr);
    std::vector<ContentError> errors;
    const nlohmann::json object = nlohmann::json::object();
    JsonFields fields(object, "questions.json", 0, "q", errors);
    Play play = DogsAndABone();
    play.foods.clear();
    play.pickups.clear();
    EXPECT_EQ(QuestionKinds::Build(*kind->Read(fields), play.Record()), nullptr);
}
