// The counting tables and the choice of the asked key.
#include "question/StatQuestion.h"

#include <nlohmann/json.hpp>

#include "platform/core/Random.h"

namespace Model::Question {

// Builds a counting question in three steps that the constructor chains: StatAnimal counts the
// animals by key, CalStatQuestion sums those counts into question keys, and GetRandomQuestion
// draws one entry. The drawn pair becomes DicKey and Cnt, from which the answer forms are made.
const TextTable StatQuestion::DicWithText{
    {"Dog", "<color=#ffa500ff>小狗</color>有{0}只"},
    {"Panda", "<color=#ffa500ff>熊猫</color>有{0}只"},
    {"Rabbit", "<color=#ffa500ff>兔子</color>有{0}只"},
};

// The member strings have to equal what Animal::UnParse returns, since StatAnimal counts under
// those keys. Two animals under Dog_False and one under Dog_True make the answer for Dog 3.
const KeysTable StatQuestion::DicWithKeys{
    {"Dog", {"Dog_False", "Dog_True"}},
    {"Panda", {"Panda_False", "Panda_True"}},
    {"Rabbit", {"Rabbit_False", "Rabbit_True"}},
};

nlohmann::json StatQuestion::ChosenOf(int32_t count) { return {{"count", count}}; }

nlohmann::json StatQuestion::RightChosen() const { return ChosenOf(Cnt); }

StatQuestion::StatQuestion(const std::vector<Animal::AnimalPtr>& animalist) : StatQuestion(animalist, DicWithKeys) {}

// The table comes in as an argument because a virtual call made here would still reach
// StatQuestion's GetDicWithKeys, not that of a subclass under construction.
StatQuestion::StatQuestion(const std::vector<Animal::AnimalPtr>& animalist, const KeysTable& keys) {
    auto [key, cnt] = GetRandomQuestion(CalStatQuestion(StatAnimal(animalist), keys));
    DicKey = std::move(key);
    Cnt = cnt;
}

CountTable StatQuestion::StatAnimal(const std::vector<Animal::AnimalPtr>& animalList) {
    CountTable counts;
    for (const auto& animal : animalList) {
        if (!animal) continue;
        const std::string key = Animal::Animal::UnParse(*animal);
        if (int32_t* n = counts.Find(key))
            ++*n;
        else
            counts.Set(key, 1);
    }
    return counts;
}

CountTable StatQuestion::CalStatQuestion(const CountTable& statAnimalDic, const KeysTable& keys) {
    CountTable result;
    for (const auto& [questionKey, members] : keys) {
        int32_t sum = 0;
        for (const auto& member : members)
            if (const int32_t* n = statAnimalDic.Find(member)) sum += *n;
        // A key that counts nobody is dropped, so a drawn question has an answer of at least 1.
        if (sum >= 1) result.Set(questionKey, sum);
    }
    return result;
}

std::pair<std::string, int32_t> StatQuestion::GetRandomQuestion(const CountTable& statAnimalDic) {
    const int r = Random::Range(0, static_cast<int>(statAnimalDic.Count()));
    // With an empty table no index is in range, so this returns the empty pair and leaves DicKey
    // empty for the caller to notice.
    if (r < 0 || static_cast<size_t>(r) >= statAnimalDic.Count()) return {std::string(), 0};
    return statAnimalDic.At(static_cast<size_t>(r));
}

}  // namespace Model::Question
