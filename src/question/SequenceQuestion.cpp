// The order question's text and its first animals.
#include "question/SequenceQuestion.h"

#include <algorithm>
#include <functional>  // for std::not_equal_to
#include <nlohmann/json.hpp>

#include "question/ChosenForm.h"

namespace Model::Question {

// Holds the order question's wording and turns its stored animals into the forms that answers are
// compared and sent in. The constructor fixes AnimaList and Cnt together; RightOrder, RightChosen
// and HasOneAnswer derive their results from that list on each call. ChosenOf and ReadChosen need
// no question: one builds the "order" object, the other checks a received one.
const TextTable SequenceQuestion::DicWithText{
    {"AnimalCreateSequence", "按动物<color=#ffa500ff>出现的顺序</color>，将图标拖拽到正确的序列格里"},
};

SequenceQuestion::SequenceQuestion(const std::vector<Animal::AnimalPtr>& animaList, int32_t cnt)
    : DicKey("AnimalCreateSequence") {
    // The sign is tested before the cast, because a negative cnt cast to size_t would be huge and
    // take the whole list. With 3 animals, cnt 5 gives 3 and cnt -1 gives 0.
    const size_t take = cnt <= 0 ? 0 : std::min(static_cast<size_t>(cnt), animaList.size());
    AnimaList.assign(animaList.begin(), animaList.begin() + static_cast<std::ptrdiff_t>(take));
    Cnt = static_cast<int32_t>(take);
}

std::vector<Animal::EAnimalType> SequenceQuestion::RightOrder() const {
    std::vector<Animal::EAnimalType> kinds;
    for (const auto& animal : AnimaList)
        if (animal) kinds.push_back(animal->Type);
    return kinds;
}

nlohmann::json SequenceQuestion::ChosenOf(const std::vector<Animal::EAnimalType>& order) {
    nlohmann::json names = nlohmann::json::array();
    for (Animal::EAnimalType type : order) names.push_back(std::string(Animal::ToString(type)));
    return {{"order", names}};
}

nlohmann::json SequenceQuestion::RightChosen() const {
    std::vector<Animal::EAnimalType> order;
    // A null animal becomes None here, so positions match AnimaList, while RightOrder leaves it
    // out and may be shorter.
    for (const auto& animal : AnimaList) order.push_back(animal ? animal->Type : Animal::EAnimalType::None);
    return ChosenOf(order);
}

std::optional<nlohmann::json> SequenceQuestion::ReadChosen(KindId kind, const nlohmann::json& sent, std::string& error) {
    const nlohmann::json* v = ChosenForm::Only(kind, sent, "order", error);
    if (!v) return std::nullopt;
    // Only the form is checked; the length is not held against the Cnt of a question.
    if (!v->is_array() || v->size() > ChosenForm::kMaxItems ||
        !std::all_of(v->begin(), v->end(), [](const nlohmann::json& a) { return ChosenForm::IsAnimalName(a, false); })) {
        error = "\"order\" is a list of at most 20 animal kinds (\"Dog\", \"Panda\", \"Rabbit\")";
        return std::nullopt;
    }
    return nlohmann::json{{"order", *v}};
}

bool SequenceQuestion::HasOneAnswer() const {
    const auto kinds = RightOrder();
    // Looks for the first two neighbours that differ: Dog, Dog, Panda has such a pair and gives
    // false. An empty list or a single animal has none and gives true.
    return std::adjacent_find(kinds.begin(), kinds.end(), std::not_equal_to<>()) == kinds.end();
}

}  // namespace Model::Question
