// Screen positions of nodes and the queued event sequences.
// Events are only queued here; the canvas delivers them in the next input stage.
#include "platform/ui/PointerScript.h"

#include "platform/backend/PointerQueue.h"
#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectGeometry.h"

namespace {
// Visits parents before children and lets later matches overwrite earlier ones, so the last one in
// drawing order wins. An inactive node hides its whole subtree, and the root itself can match.
void Topmost(Node& node, std::string_view name, Node*& found) {
    if (!node.ActiveSelf()) return;
    if (node.name == name) found = &node;
    for (const auto& child : node.Children()) Topmost(*child, name, found);
}
}  // namespace

// A node without a canvas gets its world x and y back unscaled.
Vec2 PointerScript::ScreenCenter(const Node& node) {
    const Vec2 c = LocalRect::Of(node).Center();
    const Vec3 world = node.LocalToWorld({c.x, c.y, 0});
    const Canvas* canvas = Canvas::Of(&node);
    return canvas ? canvas->WorldToScreen(world) : Vec2{world.x, world.y};
}

void PointerScript::Tap(const Node& node) { TapAt(ScreenCenter(node)); }

void PointerScript::TapAt(Vec2 screen) {
    PointerQueue::Main().Down(screen);
    PointerQueue::Main().Up(screen);
}

void PointerScript::Drag(const Node& from, const Node& to, int steps) {
    DragBetween(ScreenCenter(from), ScreenCenter(to), steps);
}

void PointerScript::DragBetween(Vec2 from, Vec2 to, int steps) {
    HoldBetween(from, to, steps);
    PointerQueue::Main().Up(to);
}

// Both centres are worked out when the events are queued, so nodes that move later are not
// followed. The returned point is where a later Up can end the gesture.
Vec2 PointerScript::Hold(const Node& from, const Node& to, int steps) {
    const Vec2 end = ScreenCenter(to);
    HoldBetween(ScreenCenter(from), end, steps);
    return end;
}

void PointerScript::HoldBetween(Vec2 from, Vec2 to, int steps) {
    // At least one Move is queued. With 4 steps from x = 0 to 100 the moves go to 25, 50, 75 and
    // 100, none at the start.
    if (steps < 1) steps = 1;
    PointerQueue::Main().Down(from);
    for (int i = 1; i <= steps; ++i) PointerQueue::Main().Move(from + (to - from) * (static_cast<float>(i) / steps));
}

Node* PointerScript::FindTopmost(Node& root, std::string_view name) {
    Node* found = nullptr;
    Topmost(root, name, found);
    return found;
}
