// The test hook's read-outs, as JSON for the page.
#include "app/web/WebGame.h"

#include <emscripten/emscripten.h>
#include <fmt/format.h>

#include <string>

#include "app/AnswerPicker.h"
#include "app/PathAnswerMoves.h"
#include "app/SequenceAnswerMoves.h"
#include "engine/GameEngine.h"
#include "flow/GameManager.h"
#include "platform/backend/Backend.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/ui/PointerScript.h"
#include "question/SequenceQuestion.h"

namespace {
WebGame* gCurrent = nullptr;
bool gTestHook = false;
std::string gOut;

bool Ready() { return gTestHook && gCurrent && gCurrent->main.manager; }

std::string Position(const Node& node) {
    const Vec2 at = PointerScript::ScreenCenter(node);
    return fmt::format(R"({{"x":{:.1f},"y":{:.1f}}})", at.x, static_cast<float>(Backend::ScreenSize().height) - at.y);
}
}  // namespace

void WebGame::SetCurrent(WebGame* game) { gCurrent = game; }
WebGame* WebGame::Current() { return gCurrent; }

extern "C" {
EMSCRIPTEN_KEEPALIVE void mp_test_enable() { gTestHook = true; }

EMSCRIPTEN_KEEPALIVE const char* mp_test_state() {
    if (!Ready()) return nullptr;
    const GameManager& m = *gCurrent->main.manager;
    const auto& question = m.GameEngine() ? m.GameEngine()->GameQuestion : nullptr;
    gOut = fmt::format(
        R"({{"state":"{}","level":{},"score":{},"best":{},"micros":{},"frames":{},"question":"{}"}})",
        ToString(m.GetState()), m.Record().GetCurLevel(), m.Record().CurSorce, m.Record().MaxSorce, Clock::Main().NowMicros(),
        Clock::Main().Frame(), question ? std::string(question->TypeName()) : std::string());
    return gOut.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* mp_test_node(const char* name) {
    if (!Ready() || !name) return nullptr;
    const Node* node = PointerScript::FindTopmost(gCurrent->scene->Root(), name);
    if (!node) return nullptr;
    gOut = Position(*node);
    return gOut.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* mp_test_right_option() {
    gOut.clear();
    if (!Ready()) return gOut.c_str();
    const auto& question = gCurrent->main.manager->GameEngine()->GameQuestion;
    if (const auto* path = dynamic_cast<const Model::Question::PathQuestion*>(question.get())) {
        if (Node* route = PathAnswerMoves::RightOption(gCurrent->scene->Root(), *path)) gOut = Position(*route);
        return gOut.c_str();
    }
    const std::string value = question ? question->RightValue() : std::string();
    if (!value.empty())
        if (Node* option = AnswerPicker::Pick(gCurrent->scene->Root(), value, true)) gOut = Position(*option);
    return gOut.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* mp_test_order_move() {
    gOut = "{}";
    if (!Ready()) return gOut.c_str();
    const auto& question = gCurrent->main.manager->GameEngine()->GameQuestion;
    const auto* order = dynamic_cast<const Model::Question::SequenceQuestion*>(question.get());
    if (!order) return gOut.c_str();
    const SequenceAnswerMoves::Plan plan = SequenceAnswerMoves::Next(gCurrent->scene->Root(), *order, true);
    if (plan.from && plan.to) gOut = R"({"from":)" + Position(*plan.from) + R"(,"to":)" + Position(*plan.to) + "}";
    else if (plan.to) gOut = R"({"to":)" + Position(*plan.to) + "}";
    return gOut.c_str();
}
}
