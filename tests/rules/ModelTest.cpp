// The play's value types: animal keys and their parser, display names, and the
// command classes with their heads, bodies and time stamps.
#include <gtest/gtest.h>

#include "model/Animal.h"
#include "model/AnimalName.h"
#include "model/CreateAnimalGameCommand.h"
#include "model/CreateFoodGameCommand.h"
#include "model/FinishPlayGameCommand.h"
#include "model/FoodName.h"
#include "model/StartPlayGameCommand.h"
#include "platform/core/Harness.h"

using Model::Animal::Animal;
using Model::Animal::AnimalName;
using Model::Animal::EAnimalType;
using Model::Food::EFoodType;
using Model::Food::FoodName;

// Checks the small values that a play passes around: an animal's text key in both directions, the
// display names, and the commands that carry animals and food. The key tests cover writing and
// parsing separately, because the parser accepts more spellings of the flag than UnParse writes.
// The command tests create a Harness before any command, and the time stamps are compared as the
// harness steps its simulated clock. They compare differences between stamps, so the clock's
// starting value does not matter.
TEST(AnimalKey, UnParseWritesTheKindAndTheFlag) {
    struct Case {
        EAnimalType type;
        bool withFood;
        const char* key;
    };
    // None is written like any other kind, so a key can also stand for no animal.
    for (Case c : {Case{EAnimalType::Dog, true, "Dog_True"}, Case{EAnimalType::Dog, false, "Dog_False"},
                   Case{EAnimalType::Panda, true, "Panda_True"}, Case{EAnimalType::Rabbit, false, "Rabbit_False"},
                   Case{EAnimalType::None, false, "None_False"}}) {
        Animal a;
        a.Type = c.type;
        a.IsWithFood = c.withFood;
        EXPECT_EQ(Animal::UnParse(a), c.key);
    }
}

TEST(AnimalKey, ANewAnimalIsADogWithoutFood) {
    Animal a;
    EXPECT_EQ(Animal::UnParse(a), "Dog_False");
}

TEST(AnimalKey, ParseIsTheInverseOfUnParse) {
    struct Case {
        const char* key;
        EAnimalType type;
        bool withFood;
    };
    // The flag is read without regard to case: "true" and "FALSE" work as well as the "True" and
    // "False" that UnParse writes.
    for (Case c : {Case{"Dog_False", EAnimalType::Dog, false}, Case{"Panda_True", EAnimalType::Panda, true},
                   Case{"Rabbit_true", EAnimalType::Rabbit, true}, Case{"Dog_FALSE", EAnimalType::Dog, false}}) {
        auto a = Animal::Parse(c.key);
        // Has to stop the test on null, since the next lines read through the pointer.
        ASSERT_NE(a, nullptr) << c.key;
        EXPECT_EQ(a->Type, c.type) << c.key;
        EXPECT_EQ(a->IsWithFood, c.withFood) << c.key;
    }
}

TEST(AnimalKey, ParseRefusesKeysThatAreNotKindAndFlag) {
    // A key needs exactly two parts around one underscore. "Dog" has one part, "Dog_True_x" and
    // "Dog__True" have three, "_True" and "Dog_" leave one empty. Unlike the flag, the kind must
    // match in case, so "dog_True" is refused, as are the unknown kind "Cat" and the unknown flag
    // "yes".
    for (const char* key : {"Dog", "Dog_True_x", "Dog__True", "_True", "dog_True", "Cat_True", "Dog_yes", "Dog_", ""})
        EXPECT_EQ(Animal::Parse(key), nullptr) << key;
}

TEST(DisplayNames, AnimalAndFoodNamesWithUnknownForOtherValues) {
    EXPECT_EQ(AnimalName::ByType(EAnimalType::Dog), "小狗");
    EXPECT_EQ(AnimalName::ByType(EAnimalType::Panda), "熊猫");
    EXPECT_EQ(AnimalName::ByType(EAnimalType::Rabbit), "兔子");
    // None has a name of its own, "没有"; "Unknown" is kept for numbers that no enumerator stands
    // for, tried above and below the range.
    EXPECT_EQ(AnimalName::ByType(EAnimalType::None), "没有");
    EXPECT_EQ(AnimalName::ByType(static_cast<EAnimalType>(4)), "Unknown");
    EXPECT_EQ(AnimalName::ByType(static_cast<EAnimalType>(-1)), "Unknown");
    EXPECT_EQ(FoodName::ByType(EFoodType::Food_Dog), "骨头");
    EXPECT_EQ(FoodName::ByType(EFoodType::Food_Panda), "竹子");
    EXPECT_EQ(FoodName::ByType(EFoodType::Food_Rabbit), "胡萝卜");
    EXPECT_EQ(FoodName::ByType(static_cast<EFoodType>(3)), "Unknown");
    EXPECT_EQ(FoodName::ByType(static_cast<EFoodType>(-1)), "Unknown");
}

TEST(GameCommands, EachClassSetsItsHeadAndBody) {
    Harness h(60);
    auto animal = std::make_shared<Animal>();
    auto food = std::make_shared<Model::Food::Food>(EFoodType::Food_Panda);

    Command::StartPlayGameCommand start(2);
    EXPECT_EQ(start.Head, Command::ECmdHead::StartPlay);
    EXPECT_EQ(start.BodyAs<Command::StartPlayGameCommand::Body>()->Duration, 2);

    Command::CreateAnimalGameCommand create(animal, "top_1", "bottom_2");
    auto body = create.BodyAs<Command::CreateAnimalGameCommand::Body>();
    EXPECT_EQ(create.Head, Command::ECmdHead::CreateAnimal);
    // Comparing shared pointers compares addresses, so the command must carry the very animal it
    // was given and not a copy.
    EXPECT_EQ(body->Animal, animal);
    EXPECT_EQ(body->BeginPos, "top_1");
    EXPECT_EQ(body->EndPos, "bottom_2");
    // Asking for another command's body type gives null, so a receiver can test the result before
    // it uses the body.
    EXPECT_EQ(create.BodyAs<Command::CreateFoodGameCommand::Body>(), nullptr);

    Command::CreateFoodGameCommand place(food, "mid_3");
    EXPECT_EQ(place.Head, Command::ECmdHead::CreateFood);
    EXPECT_EQ(place.BodyAs<Command::CreateFoodGameCommand::Body>()->Food, food);
    EXPECT_EQ(place.BodyAs<Command::CreateFoodGameCommand::Body>()->Pos, "mid_3");

    Command::FinishPlayGameCommand finish;
    EXPECT_EQ(finish.Head, Command::ECmdHead::FinishPlay);
    // Reads Body through the base class, where the name means the field. A finish command has
    // nothing to carry, so the field is null.
    EXPECT_EQ(static_cast<const Command::GameCommand&>(finish).Body, nullptr);
}

TEST(GameCommands, StampsFollowTheSimulatedWallClock) {
    Harness h(60);
    Command::StartPlayGameCommand a(0);
    Command::FinishPlayGameCommand b;
    EXPECT_EQ(b.DateTime - a.DateTime, 0);  // same frame
    // 60 frames at 60 a second advance the simulated clock by one second without any real waiting,
    // which makes the exact comparison below possible.
    h.StepFrames(60);
    Command::FinishPlayGameCommand c;
    EXPECT_EQ(c.DateTime - a.DateTime, 10'000'000);  // one second in 100 ns ticks
}
