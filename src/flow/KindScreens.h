// The screens of each kind of question, keyed by its EQuestionType: the panel
// names of its answer screen and of its replay screen (templates under
// "Prefabs/UI/Panels/"), and how the map view marks a replay of it. The
// authored scene registers them next to the templates; the game flow pushes by
// them, the map view marks by them, and a run refuses content that asks a kind
// whose screens are not all there.
#pragma once

#include <string>
#include <string_view>

#include "config/GameContent.h"
#include "model/Animal.h"
#include "platform/core/Math.h"
#include "question/QuestionBase.h"

class AnimalView;
class MapView;

struct KindScreens {
    // Marks a newly replayed animal on the map for the question (a route line, a count badge).
    using MarkFn = void (*)(MapView& map, AnimalView& view, const Model::Animal::Animal& animal, Vec3 beginPos,
                            Vec3 endPos, const Model::Question::QuestionBase& question);

    std::string AnswerPanel;
    std::string VideoPanel;
    // Null: the replay leaves the map unmarked.
    MarkFn MarkReplay = nullptr;

    // "Prefabs/UI/Panels/<panel>".
    static std::string TemplatePath(std::string_view panel);

    // Replaces what the kind had.
    static void Register(Model::Question::EQuestionType type, KindScreens screens);
    // The kind's screens, or null when none are registered.
    static const KindScreens* Find(Model::Question::EQuestionType type);
    // Empty when every kind the content's levels ask has its answer and replay
    // screen registered with a template; else one message naming what is missing.
    static std::string MissingFor(const GameContent& content);
};
