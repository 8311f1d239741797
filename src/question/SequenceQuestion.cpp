// The order question's text and its first animals.
#include "question/SequenceQuestion.h"

#include <algorithm>
#include <functional>  // for std::not_equal_to

namespace Model::Question {

const TextTable SequenceQuestion::DicWithText{
    {"AnimalCreateSequence", "按动物<color=#ffa500ff>出现的顺序</color>，将图标拖拽到正确的序列格里"},
};

SequenceQuestion::SequenceQuestion(const std::vector<Animal::AnimalPtr>& animaList, int32_t cnt)
    : DicKey("AnimalCreateSequence") {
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

bool SequenceQuestion::HasOneAnswer() const {
    const auto kinds = RightOrder();
    return std::adjacent_find(kinds.begin(), kinds.end(), std::not_equal_to<>()) == kinds.end();
}

}  // namespace Model::Question
