// The test hook's read-outs, as JSON for the page.
#include "app/web/TestReadouts.h"

#include <emscripten/emscripten.h>
#include <fmt/format.h>

#include <string>

#include "app/AnswerPicker.h"
#include "app/PathAnswerMoves.h"
#include "app/SequenceAnswerMoves.h"
#include "app/web/WebGame.h"
#include "engine/GameEngine.h"
#include "flow/GameManager.h"
#include "platform/backend/Backend.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/ui/PointerScript.h"
#include "panels/BasePanel.h"
#include "panels/UIManager.h"
#include "platform/core/RichText.h"
#include "platform/core/Utf8.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/WordBreaks.h"
#include "question/SequenceQuestion.h"
#include "scene/ScreenProbe.h"

namespace {
// Lets the page ask about the running game through exported C functions that return JSON text. The
// page calls mp_test_enable first; until then, and while there is no game with a manager, Ready
// turns the read-outs away with null, an empty string or an empty JSON value. The functions look
// up nodes, plans or texts in the live scene, write the reply into one shared string and return a
// pointer into it.
bool gTestHook = false;
// Holds the reply after the function has returned. The next read-out overwrites it, so the caller
// must copy the text first.
std::string gOut;

// A JSON string of `text`.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) out += fmt::format("\\u{:04x}", static_cast<int>(c));
        else out += c;
    }
    return out + "\"";
}

WebGame* Game() { return WebGame::Current(); }

bool Ready() { return gTestHook && Game() && Game()->main.manager; }

std::string Position(const Node& node) {
    const Vec2 at = PointerScript::ScreenCenter(node);
    // The game counts y from the bottom and the page from the top: on a screen 1920 high, y = 1900
    // becomes 20.
    return fmt::format(R"({{"x":{:.1f},"y":{:.1f}}})", at.x, static_cast<float>(Backend::ScreenSize().height) - at.y);
}
}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void mp_test_enable() { gTestHook = true; }

EMSCRIPTEN_KEEPALIVE const char* mp_test_state() {
    if (!Ready()) return nullptr;
    const GameManager& m = *Game()->main.manager;
    // Without an engine or a question the reply still comes, with an empty question name.
    const auto& question = m.GameEngine() ? m.GameEngine()->GameQuestion : nullptr;
    gOut = fmt::format(
        R"({{"state":"{}","level":{},"score":{},"best":{},"micros":{},"frames":{},"question":"{}"}})",
        ToString(m.GetState()), m.Record().GetCurLevel(), m.Record().CurSorce, m.Record().MaxSorce, Clock::Main().NowMicros(),
        Clock::Main().Frame(), question ? std::string(question->TypeName()) : std::string());
    return gOut.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* mp_test_node(const char* name) {
    if (!Ready() || !name) return nullptr;
    const Node* node = PointerScript::FindTopmost(Game()->scene->Root(), name);
    if (!node) return nullptr;
    gOut = Position(*node);
    return gOut.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* mp_test_right_option() {
    // Cleared first, so that a search that finds nothing returns an empty string and not the
    // previous reply.
    gOut.clear();
    if (!Ready()) return gOut.c_str();
    const auto& question = Game()->main.manager->GameEngine()->GameQuestion;
    // A path question is answered by a route, found from the question itself; the other kinds are
    // looked up by their right value.
    if (const auto* path = dynamic_cast<const Model::Question::PathQuestion*>(question.get())) {
        if (Node* route = PathAnswerMoves::RightOption(Game()->scene->Root(), *path)) gOut = Position(*route);
        return gOut.c_str();
    }
    const std::string value = question ? question->RightValue() : std::string();
    if (!value.empty())
        if (Node* option = AnswerPicker::Pick(Game()->scene->Root(), value, true)) gOut = Position(*option);
    return gOut.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* mp_test_order_move() {
    gOut = "{}";
    if (!Ready()) return gOut.c_str();
    const auto& question = Game()->main.manager->GameEngine()->GameQuestion;
    const auto* order = dynamic_cast<const Model::Question::SequenceQuestion*>(question.get());
    if (!order) return gOut.c_str();
    // Next only plans, so the page can make the gesture with its own pointer events. Both ends
    // mean a drag, `to` alone a tap, and {} that there is nothing to do now.
    const SequenceAnswerMoves::Plan plan = SequenceAnswerMoves::Next(Game()->scene->Root(), *order, true);
    if (plan.from && plan.to) gOut = R"({"from":)" + Position(*plan.from) + R"(,"to":)" + Position(*plan.to) + "}";
    else if (plan.to) gOut = R"({"to":)" + Position(*plan.to) + "}";
    return gOut.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* mp_test_texts() {
    gOut = "[]";
    // Only the texts of the top panel are read, not those of panels below it.
    if (!Ready() || !Game()->main.ui || !Game()->main.ui->Top()) return gOut.c_str();
    std::vector<Text*> texts;
    Game()->main.ui->Top()->GetNode()->GetComponentsInChildren(texts, false);
    std::string out;
    for (Text* t : texts) {
        if (t->text.empty()) continue;
        const std::string plain = t->richText ? RichText::Strip(t->text) : t->text;
        std::string lines;
        // The lines come from the finished layout, as wrapped on screen. A line may consist of
        // several runs, which are joined into one string.
        for (const TextLine& line : t->Layout().lines) {
            std::string words;
            for (const TextRun& run : line.runs) words += run.text;
            lines += (lines.empty() ? "" : ",") + Quoted(words);
        }
        std::string joins;
        // Joins takes decoded characters, not UTF-8 bytes; its flags are written as a string of 1s
        // and 0s.
        for (const bool j : WordBreaks::Shipped().Joins(Utf8::Decode(plain))) joins += j ? '1' : '0';
        out += fmt::format(R"({}{{"name":{},"plain":{},"lines":[{}],"joins":"{}"}})", out.empty() ? "" : ",",
                           Quoted(t->GetNode()->name), Quoted(plain), lines, joins);
    }
    gOut = "[" + out + "]";
    return gOut.c_str();
}

// `cssPerPixel` converts screen pixels to the page's units, which only the page knows.
EMSCRIPTEN_KEEPALIVE const char* mp_test_contrast(double cssPerPixel) {
    gOut = "[]";
    if (!Ready() || !Game()->main.ui || !Game()->main.ui->Top() || !Game()->main.canvas) return gOut.c_str();
    std::vector<Text*> texts;
    Game()->main.ui->Top()->GetNode()->GetComponentsInChildren(texts, false);
    const Node& root = *Game()->main.canvas->GetNode();
    const float pixelsPerUnit = Game()->main.canvas->ScaleFactor();
    std::string out;
    for (Text* t : texts) {
        // Fully transparent text cannot be seen, so it has no contrast to report.
        if (t->text.empty() || t->color.a == 0) continue;
        // The backdrop is taken at one point, the centre of the text's bounds. If none is found
        // there, contrast is JSON null.
        const auto behind = probe::BackdropAt(root, t->GetNode(), probe::TextBounds(*t).Center());
        // Canvas units become screen pixels, then page units: size 40 at scale 0.5 and 0.5 per
        // pixel gives 10.
        const double points = probe::DrawnSize(*t) * pixelsPerUnit * cssPerPixel;
        // The text colour is first laid over the backdrop, so that translucent text is measured as
        // it appears.
        const std::string contrast =
            behind ? fmt::format("{:.2f}", probe::Contrast(probe::Over(t->color, *behind), *behind)) : "null";
        out += fmt::format(R"({}{{"name":{},"plain":{},"points":{:.1f},"bold":{},"contrast":{},"needs":{:.1f}}})",
                           out.empty() ? "" : ",", Quoted(t->GetNode()->name),
                           Quoted(t->richText ? RichText::Strip(t->text) : t->text), points, t->bold ? "true" : "false",
                           contrast, probe::NeededContrast(static_cast<float>(points), t->bold));
    }
    gOut = "[" + out + "]";
    return gOut.c_str();
}
}
