// An answer as a player chose it, the form a daily run sends and the ranking
// server judges (ChosenForm): a count {"count": 3}, the order of kinds
// {"order": ["Dog", "Panda"]}, the set of routes {"routes": [["B1", "E2"]]}, the
// animal {"animal": "Rabbit"} (or "None") for the food-winner, or the picked
// option's value {"pick": "Dog"} for another picture-choice kind, never the
// place of a button. Both sides are brought to one canonical form (routes
// sorted, repeats dropped), so judging is an equality. The question makes its
// right answer; the kind's row reads a sent one.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "kinds/KindId.h"
#include "question/ChosenForm.h"
#include "question/QuestionBase.h"

class ChosenAnswer {
public:
    // Bounds of a sent answer, far above anything a level asks.
    static constexpr int kMaxCount = Model::Question::ChosenForm::kMaxCount;
    static constexpr size_t kMaxItems = Model::Question::ChosenForm::kMaxItems;
    static constexpr size_t kMaxPointName = Model::Question::ChosenForm::kMaxPointName;

    // The right answer to a built question, canonical.
    static nlohmann::json RightOf(const Model::Question::QuestionBase& question);
    // A sent answer for a level of that kind, canonical; none with `error` when
    // it is not of the kind's form.
    static std::optional<nlohmann::json> Read(KindId kind, const nlohmann::json& sent, std::string& error);
};
