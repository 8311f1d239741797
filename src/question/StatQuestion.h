// The counting question: how many animals of one species took part. At
// construction it counts the animals by key, keeps the question keys whose count
// is at least 1 and asks one of them, each with the same chance.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/Animal.h"
#include "question/QuestionBase.h"

namespace Model::Question {

using KeysTable = OrderedDictionary<std::string, std::vector<std::string>>;
using CountTable = OrderedDictionary<std::string, int32_t>;

class StatQuestion : public QuestionBase {
public:
    // Question key to text, with {0} for the count.
    static const TextTable DicWithText;
    // Question key to the animal keys whose counts add up to its answer.
    static const KeysTable DicWithKeys;

    explicit StatQuestion(const std::vector<Animal::AnimalPtr>& animalist);

    // The asked key; empty only when no key qualified.
    std::string DicKey;
    // The right answer.
    int32_t Cnt = 0;

    std::string_view TypeName() const override { return "Stat"; }
    std::string RightValue() const override { return std::to_string(Cnt); }
    // A count as a player chose it: {"count": 3}.
    static nlohmann::json ChosenOf(int32_t count);
    nlohmann::json RightChosen() const override;

    // Readers of a finished question go through these, so that a subclass shows its own texts.
    virtual const TextTable& GetDicWithText() const { return DicWithText; }
    virtual const KeysTable& GetDicWithKeys() const { return DicWithKeys; }

    // Animal key to the number of animals with it, in order of first appearance.
    static CountTable StatAnimal(const std::vector<Animal::AnimalPtr>& animalList);
    // Question key (in table order) to its count, for the keys counting 1 or more.
    static CountTable CalStatQuestion(const CountTable& statAnimalDic, const KeysTable& keys);
    // One entry drawn uniformly, or the empty pair (no key, 0) for an empty map.
    static std::pair<std::string, int32_t> GetRandomQuestion(const CountTable& statAnimalDic);

protected:
    // Scores against `keys`: the table of the class being constructed.
    StatQuestion(const std::vector<Animal::AnimalPtr>& animalist, const KeysTable& keys);
};

}  // namespace Model::Question
