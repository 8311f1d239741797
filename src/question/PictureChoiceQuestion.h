// A question answered by picking one of a few pictures (at most four). The
// question itself says everything its screens show: the options in the order
// the buttons show them, its wording, its time limit, the animal the replay
// stars, and the lines the log carries. Every picture-choice kind shares one
// answer screen and one replay screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <string>
#include <vector>

#include "model/Animal.h"
#include "question/QuestionBase.h"

namespace Model::Question {

struct PictureOption {
    std::string Value;    // the option button's value ("Dog"), as RightValue names the right one
    std::string Caption;  // under the picture ("狗")
    std::string Picture;  // the sprite path
};

class PictureChoiceQuestion : public QuestionBase {
public:
    static constexpr size_t kMaxOptions = 4;

    virtual std::vector<PictureOption> Options() const = 0;
    // The wording on the question card.
    virtual std::string QuestionText() const = 0;
    // The time limit in whole seconds.
    virtual int32_t AnswerSeconds() const = 0;
    // The animal the replay stars, the same object the play raised; null: none.
    virtual const Model::Animal::Animal* StarredAnimal() const { return nullptr; }

    // The log's line when the question is asked; the wording by default.
    virtual std::string AskedLine() const { return QuestionText(); }
    // The log's line of the options: "options:" and their values.
    virtual std::string OptionsLine() const;
    // The log's line after a choice, naming the right answer.
    virtual std::string RightLine() const { return "Right answer:" + RightValue(); }

    // The option of that value as a player chose it: {"pick": "Dog"} unless a
    // kind names it otherwise; and the right one.
    virtual nlohmann::json ChosenOf(std::string_view value) const;
    nlohmann::json RightChosen() const override;

    // The caption of the right option; empty when no option is right.
    std::string RightCaption() const;
};

}  // namespace Model::Question
