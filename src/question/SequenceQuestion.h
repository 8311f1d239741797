// The order question: the first animals of the play, in the order they appeared.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "model/Animal.h"
#include "question/QuestionBase.h"

namespace Model::Question {

class SequenceQuestion : public QuestionBase {
public:
    static const TextTable DicWithText;

    // Takes the first `cnt` animals of `animaList`: none for cnt 0 or below, and
    // no more than the list holds, so Cnt is always the length of AnimaList.
    SequenceQuestion(const std::vector<Animal::AnimalPtr>& animaList, int32_t cnt);

    std::vector<Animal::AnimalPtr> AnimaList;
    int32_t Cnt = 0;
    std::string DicKey;

    std::string_view TypeName() const override { return "Sequence"; }
    // The kinds of AnimaList, in order: the order a right answer puts them in.
    std::vector<Animal::EAnimalType> RightOrder() const;
    // An order of kinds as a player chose it: {"order": ["Dog", "Panda"]}.
    static nlohmann::json ChosenOf(const std::vector<Animal::EAnimalType>& order);
    nlohmann::json RightChosen() const override;
    // A sent order in that form; none, with `error`, when it is not one.
    static std::optional<nlohmann::json> ReadChosen(KindId kind, const nlohmann::json& sent, std::string& error);
    // Every order of animals all of one kind is the right one.
    bool HasOneAnswer() const override;
};

}  // namespace Model::Question
