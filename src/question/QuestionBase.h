// The common base of the generated questions: the kind, and the right answer
// as the value of the option that shows it. Questions are built once from what
// a level play recorded and never changed; they are shared by the engine, the
// answer screen, the map view during a replay, the replay screen, the bot and
// the test hooks.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "kinds/KindId.h"
#include "question/OrderedDictionary.h"

namespace Model::Question {

using TextTable = OrderedDictionary<std::string, std::string>;

class QuestionBase {
public:
    virtual ~QuestionBase() = default;
    // The kind it was asked as, set by the kinds' table when it builds the
    // question; empty for a question made another way.
    KindId Kind;

    // The question's class as the logs name it ("Stat": both counting kinds).
    virtual std::string_view TypeName() const = 0;
    // The value of the option that answers it right ("3", "Dog"); empty for a
    // question answered otherwise than by picking one option by value.
    virtual std::string RightValue() const { return {}; }
    // The right answer in the form a player's choice takes (ChosenForm):
    // {"count": 3}, {"order": [...]}, {"routes": [...]}, {"pick": "Dog"}.
    virtual nlohmann::json RightChosen() const = 0;
    // True when every answer the screen lets a player give is right, so the
    // question tests nothing (an order of animals all of one kind).
    virtual bool HasOneAnswer() const { return false; }
};

using QuestionPtr = std::shared_ptr<QuestionBase>;

}  // namespace Model::Question
