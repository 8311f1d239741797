// The question records: counting tables and the choice of the asked key, the
// starts-with-food fallback, and the order, route and food-winner questions.
#include <gtest/gtest.h>

#include <map>

#include "question/PathQuestion.h"
#include "question/SequenceQuestion.h"
#include "question/StatStartWithFoodQuestion.h"
#include "question/WhoGetFoodQuestion.h"
#include "rules/EngineFixture.h"

using namespace Model::Question;
using Model::Animal::AnimalPtr;
using Model::Animal::EAnimalType;
using rules_test::RandomScope;

namespace {
AnimalPtr A(EAnimalType type, bool withFood) {
    auto a = std::make_shared<Model::Animal::Animal>();
    a->Type = type;
    a->IsWithFood = withFood;
    return a;
}
// Dog without food, rabbit with food, dog with food, dog without food.
std::vector<AnimalPtr> Example() {
    return {A(EAnimalType::Dog, false), A(EAnimalType::Rabbit, true), A(EAnimalType::Dog, true),
            A(EAnimalType::Dog, false)};
}
// Each number answers one random draw, so a test can name the index of the candidate key it wants
// asked.
std::unique_ptr<ScriptedRandom> Draws(std::initializer_list<int> ints) { return std::make_unique<ScriptedRandom>(ints); }
}  // namespace

// The key joins species and food flag, so the four animals fall under three keys. Dog_False is
// seen twice but keeps the place of its first appearance.
TEST(StatQuestionCounting, AnimalsAreCountedByKeyInOrderOfFirstAppearance) {
    const CountTable counts = StatQuestion::StatAnimal(Example());
    ASSERT_EQ(counts.Count(), 3u);
    EXPECT_EQ(counts.At(0), (std::pair<std::string, int32_t>{"Dog_False", 2}));
    EXPECT_EQ(counts.At(1), (std::pair<std::string, int32_t>{"Rabbit_True", 1}));
    EXPECT_EQ(counts.At(2), (std::pair<std::string, int32_t>{"Dog_True", 1}));
}

TEST(StatQuestionCounting, OnlySpeciesThatAppearedAreAskedEachEquallyLikely) {
    struct Case {
        int draw;
        const char* key;
        int32_t cnt;
    };
    // Dog adds up Dog_False and Dog_True, 2 + 1 = 3. No panda appeared, so Panda is not a
    // candidate, and index 1 means Rabbit even though Panda stands between them in the table.
    for (Case c : {Case{0, "Dog", 3}, Case{1, "Rabbit", 1}}) {
        RandomScope scope(Draws({c.draw}));
        StatQuestion q(Example());
        EXPECT_EQ(q.TypeName(), "Stat");
        EXPECT_EQ(q.DicKey, c.key);
        EXPECT_EQ(q.Cnt, c.cnt);
    }
}

TEST(StatQuestionCounting, StartsWithFoodAsksOnlyAnimalsThatCarriedFood) {
    struct Case {
        int draw;
        const char* key;
        int32_t cnt;
    };
    // The two dogs without food count nowhere. All_Food sums the carriers of every species, 1 + 1
    // = 2, and is a candidate beside the single species, while Panda_True has no animals and is
    // left out.
    for (Case c : {Case{0, "Dog_True", 1}, Case{1, "Rabbit_True", 1}, Case{2, "All_Food", 2}}) {
        RandomScope scope(Draws({c.draw}));
        StatStartWithFoodQuestion q(Example());
        EXPECT_EQ(q.TypeName(), "Stat");
        EXPECT_EQ(q.DicKey, c.key);
        EXPECT_EQ(q.Cnt, c.cnt);
    }
}

// The chance goes by key and not by count: All_Food covers two animals and each of the others one,
// yet all three should come up a third of the time.
TEST(StatQuestionCounting, EveryQualifyingKeyHasTheSameChance) {
    RandomScope scope(std::make_unique<SeededRandom>(17));
    std::map<std::string, int> seen;
    const int n = 9000;
    for (int i = 0; i < n; ++i) ++seen[StatStartWithFoodQuestion(Example()).DicKey];
    ASSERT_EQ(seen.size(), 3u);
    // Over 9000 draws the standard deviation is about 0.005, so the tolerance is four deviations.
    // Weighting by count would give All_Food one half and fail.
    for (const auto& [key, count] : seen) EXPECT_NEAR(count / double(n), 1.0 / 3, 0.02) << key;
}

// When no key has any animals, this question still asks All_Food with a count of 0. The plain
// counting question differs: on an empty play it leaves the key empty.
TEST(StatQuestionCounting, NoAnimalWithFoodAsksAllFoodWithTheAnswerZero) {
    RandomScope scope(std::make_unique<SeededRandom>(2));
    StatStartWithFoodQuestion q({A(EAnimalType::Panda, false), A(EAnimalType::Dog, false)});
    EXPECT_EQ(q.DicKey, "All_Food");
    EXPECT_EQ(q.Cnt, 0);
}

// Panda_True and Panda_False both feed the one key Panda, giving 2. With one candidate the random
// source cannot change the outcome, which the ten rounds confirm.
TEST(StatQuestionCounting, ASingleQualifyingKeyIsAlwaysAskedAndAnEmptyPlayAsksNothing) {
    RandomScope scope(std::make_unique<SeededRandom>(4));
    for (int i = 0; i < 10; ++i) {
        StatQuestion q({A(EAnimalType::Panda, true), A(EAnimalType::Panda, false)});
        EXPECT_EQ(q.DicKey, "Panda");
        EXPECT_EQ(q.Cnt, 2);
    }
    StatQuestion empty({});
    EXPECT_EQ(empty.DicKey, "");
    EXPECT_EQ(empty.Cnt, 0);
}

TEST(StatQuestionTables, EachClassShowsItsOwnTextsThroughTheBase) {
    RandomScope scope(std::make_unique<SeededRandom>(4));
    std::unique_ptr<StatQuestion> plain = std::make_unique<StatQuestion>(Example());
    // Held through the base type on purpose: the table accessors must dispatch to the derived
    // class, or the starts-with-food question would show the plain texts and count by the plain
    // keys.
    std::unique_ptr<StatQuestion> withFood = std::make_unique<StatStartWithFoodQuestion>(Example());
    EXPECT_EQ(plain->GetDicWithText()["Dog"], "<color=#ffa500ff>小狗</color>有{0}只");
    EXPECT_EQ(withFood->GetDicWithText()["All_Food"], "开始就<color=#ffa500ff>带着食物</color>的<color=#ffa500ff>动物</color>有{0}只");
    EXPECT_FALSE(withFood->GetDicWithText().ContainsKey("Dog"));
    EXPECT_EQ(withFood->GetDicWithKeys()["All_Food"], (std::vector<std::string>{"Dog_True", "Panda_True", "Rabbit_True"}));
    EXPECT_EQ(plain->GetDicWithKeys()["Rabbit"], (std::vector<std::string>{"Rabbit_False", "Rabbit_True"}));
    // Every member key must end in the five characters "_True". A "_False" key in this table would
    // count animals that carried nothing.
    for (const auto& [key, members] : StatStartWithFoodQuestion::DicWithKeys)
        for (const auto& m : members) EXPECT_EQ(m.substr(m.size() - 5), "_True") << key;
    std::vector<std::string> order;
    // The order of iteration matters because the draw is an index into the candidates, so
    // reordering the table would change which key a given draw selects.
    for (const auto& e : StatQuestion::DicWithText) order.push_back(e.first);
    EXPECT_EQ(order, (std::vector<std::string>{"Dog", "Panda", "Rabbit"}));
}

TEST(SequenceQuestionBuild, TakesTheFirstAnimalsInOrderAndNoMoreThanThereAre) {
    std::vector<AnimalPtr> five;
    // The remainder by 3 cycles through the three species, so neighbours differ and an animal
    // taken out of order would be noticed.
    for (int i = 0; i < 5; ++i) five.push_back(A(static_cast<EAnimalType>(i % 3), false));
    struct Case {
        int cnt;
        size_t taken;
    };
    // The count is held between 0 and the number of animals: -2 takes none and 8 takes all five.
    // Cnt reports the number taken in each case.
    for (Case c : {Case{3, 3}, Case{5, 5}, Case{0, 0}, Case{-2, 0}, Case{8, 5}}) {
        SequenceQuestion q(five, c.cnt);
        EXPECT_EQ(q.TypeName(), "Sequence");
        EXPECT_EQ(q.DicKey, "AnimalCreateSequence");
        ASSERT_EQ(q.AnimaList.size(), c.taken) << c.cnt;
        EXPECT_EQ(q.Cnt, static_cast<int32_t>(c.taken)) << c.cnt;
        for (size_t i = 0; i < c.taken; ++i) EXPECT_EQ(q.AnimaList[i], five[i]);
    }
    EXPECT_EQ(SequenceQuestion::DicWithText["AnimalCreateSequence"],
              "按动物<color=#ffa500ff>出现的顺序</color>，将图标拖拽到正确的序列格里");
}

TEST(PathQuestionBuild, KeepsEveryRouteIncludingRepeats) {
    // The first two routes are equal on purpose. The list has one entry per walk, so merging
    // repeats would lose an animal's route.
    PathQuestion q({{"top_1", "bottom_2"}, {"top_1", "bottom_2"}, {"top_3", "bottom_1"}});
    EXPECT_EQ(q.TypeName(), "Path");
    EXPECT_EQ(q.DicKey, "AnimalPath");
    ASSERT_EQ(q.PathList.size(), 3u);
    EXPECT_EQ(q.PathList[0], q.PathList[1]);
    EXPECT_EQ(PathQuestion::DicWithText["AnimalPath"], "选择动物行走的<color=#ffa500ff>路线</color>");
}

TEST(WhoGetFoodQuestionBuild, TheAnswerIsTheAnimalOrNobody) {
    auto bone = std::make_shared<Model::Food::Food>(Model::Food::EFoodType::Food_Dog);
    // The food flag of the animal is false here and plays no part in the answer, which comes from
    // the animal's species.
    WhoGetFoodQuestion taken(bone, A(EAnimalType::Dog, false));
    EXPECT_EQ(taken.TypeName(), "WhoGetFood");
    EXPECT_EQ(taken.DicKey, "WhoGetFood");
    EXPECT_EQ(taken.RightAnswer(), EAnimalType::Dog);
    // A null animal is valid input and stands for food that nobody took. RightAnswer has to check
    // for it before reading a species.
    WhoGetFoodQuestion untouched(bone, nullptr);
    EXPECT_EQ(untouched.Food, bone);
    EXPECT_EQ(untouched.RightAnswer(), EAnimalType::None);
    EXPECT_EQ(WhoGetFoodQuestion::DicWithText["WhoGetFood"],
              "<color=#ffa500ff>{0}</color>在地图中得到了<color=#ffa500ff>{1}</color>");
}
