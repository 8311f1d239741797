// Scripted pointer input through the real pointer path, for tests, the bot and
// input scripts: events go into PointerQueue::Main() and reach the widgets in
// the input stage of the next frame, exactly as a mouse or a finger would.
#pragma once

#include <string_view>

#include "platform/core/Math.h"

class Node;

//   PointerScript::Tap(*node);            press and release at the node's centre
//   PointerScript::Drag(*item, *slot);    press on one, move in steps, release on the other
//   PointerScript::Hold(*item, *slot);    the same without the release (a drag in progress)
// Positions are screen pixels (y up); a node's centre is the centre of its rect.
class PointerScript {
public:
    // The centre of the node's rect on the screen of its canvas.
    static Vec2 ScreenCenter(const Node& node);
    static void Tap(const Node& node);
    static void TapAt(Vec2 screen);
    static void Drag(const Node& from, const Node& to, int steps = 4);
    static void DragBetween(Vec2 from, Vec2 to, int steps = 4);
    // Press and move, keeping the pointer down; returns where it is held.
    static Vec2 Hold(const Node& from, const Node& to, int steps = 4);
    static void HoldBetween(Vec2 from, Vec2 to, int steps = 4);
    // The active node of that name drawn front-most below `root` (the last one in
    // drawing order), or null.
    static Node* FindTopmost(Node& root, std::string_view name);
};
