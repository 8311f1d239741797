// The test hook's read-outs, as JSON for the page.
#include "app/web/WebGame.h"

#include <emscripten/emscripten.h>
#include <fmt/format.h>

#include <string>

#include "answer/AnswerButtonView.h"
#include "answer/PathQuestionAnswerPanel.h"
#include "answer/PathQuestionOptionView.h"
#include "app/AnswerPicker.h"
#include "app/SequenceAnswerMoves.h"
#include "engine/GameEngine.h"
#include "flow/GameManager.h"
#include "platform/backend/Backend.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/ui/PointerScript.h"
#include "question/StatQuestion.h"
#include "question/WhoGetFoodQuestion.h"

namespace {
WebGame* gCurrent = nullptr;
bool gTestHook = false;
std::string gOut;

bool Ready() { return gTestHook && gCurrent && gCurrent->main.manager; }

// The value of the right option on the screens that show option buttons.
std::string RightValue(const Model::Question::QuestionBase& question) {
    using namespace Model::Question;
    if (auto* stat = dynamic_cast<const StatQuestion*>(&question)) return std::to_string(stat->Cnt);
    if (auto* food = dynamic_cast<const WhoGetFoodQuestion*>(&question))
        return std::string(Model::Animal::ToString(food->RightAnswer()));
    return {};
}

// The button of the route option showing the routes the animals walked, or null.
Node* RightRoute(Node& node) {
    if (!node.ActiveSelf()) return nullptr;
    if (auto* panel = node.GetComponent<PathQuestionAnswerPanel>())
        if (PathQuestionOptionView* view = panel->RightOptionView(); view && view->_AnswerButtonView)
            return view->_AnswerButtonView->GetNode();
    for (const auto& child : node.Children())
        if (Node* found = RightRoute(*child)) return found;
    return nullptr;
}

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
        ToString(m.GetState()), m.Data.GetCurLevel(), m.Data.CurSorce, m.Data.MaxSorce, Clock::Main().NowMicros(),
        Clock::Main().Frame(), question ? std::string(ToString(question->QuestionType)) : std::string());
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
    if (question && question->QuestionType == Model::Question::EQuestionType::Path) {
        if (Node* route = RightRoute(gCurrent->scene->Root())) gOut = Position(*route);
        return gOut.c_str();
    }
    const std::string value = question ? RightValue(*question) : std::string();
    if (!value.empty())
        if (Node* option = AnswerPicker::Pick(gCurrent->scene->Root(), value, true)) gOut = Position(*option);
    return gOut.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* mp_test_order_move() {
    gOut = "{}";
    if (!Ready()) return gOut.c_str();
    const SequenceAnswerMoves::Plan plan = SequenceAnswerMoves::Next(gCurrent->scene->Root(), true);
    if (plan.from && plan.to) gOut = R"({"from":)" + Position(*plan.from) + R"(,"to":)" + Position(*plan.to) + "}";
    else if (plan.to) gOut = R"({"to":)" + Position(*plan.to) + "}";
    return gOut.c_str();
}
}
