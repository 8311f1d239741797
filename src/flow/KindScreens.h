// The screens of each kind of question, as its row of the kinds' table names
// them: the answer screen and the replay screen (templates under
// "Prefabs/UI/Panels/"). The game flow pushes them, and a run refuses content
// that asks a kind whose screens are not all registered.
#pragma once

#include <string>
#include <string_view>

#include "config/GameContent.h"
#include "kinds/KindId.h"

struct QuestionKind;

class KindScreens {
public:
    // "Prefabs/UI/Panels/<panel>".
    static std::string TemplatePath(std::string_view panel);
    // Whether the kind's answer (or replay) screen has a registered template.
    static bool HasAnswerScreen(const QuestionKind& kind);
    static bool HasReplayScreen(const QuestionKind& kind);
    static bool HasReplayScreen(KindId kind);
    // Empty when every kind the content's levels ask has its answer and replay
    // screen registered with a template; else one message naming what is missing.
    static std::string MissingFor(const GameContent& content);
};
