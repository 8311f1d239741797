// The bot's moves on the order answer screen, through the real pointer path:
// one drag a call, a picture into the first answer slot that does not yet hold
// the kind it should, until every slot does, then a tap on the commit button.
// Right fills the slots in the order the animals appeared; wrong in another
// order of kinds. When every animal is of one kind, no order is wrong: the bot
// then leaves the answer to the time-out.
#pragma once

#include <vector>

#include "app/AnswerStep.h"
#include "model/EAnimalType.h"
#include "question/SequenceQuestion.h"

class Node;

class SequenceAnswerMoves {
public:
    // The next move without making it: a drag from `from` to `to`, or a tap on
    // `to` alone (the commit button); both null when there is nothing to do now.
    struct Plan {
        AnswerStep step = AnswerStep::NotShown;
        Node* from = nullptr;
        Node* to = nullptr;
    };
    static Plan Next(Node& root, const Model::Question::SequenceQuestion& question, bool right);
    static AnswerStep Move(Node& root, const Model::Question::SequenceQuestion& question, bool right);
    // The kinds, slot by slot, that the bot puts in the answer slots; empty when
    // a wrong order is asked for and none exists.
    static std::vector<Model::Animal::EAnimalType> Wanted(const std::vector<Model::Animal::EAnimalType>& appeared,
                                                          bool right);
};
