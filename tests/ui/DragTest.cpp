// Drag events: begin, steps and end with the pointer's movement, the drag
// threshold, and a drop found by hit testing under the pointer, as the order
// answer screen uses them.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/DragHandler.h"

namespace {
// Follows the pointer and, on drop, takes the slot under the pointer.
struct Follower : DragHandler {
    // Call names in order of arrival, so a test can check the sequence as well as the number of
    // steps.
    std::vector<std::string> calls;
    // Sum of the raw deltas in screen pixels, not divided by the canvas scale as the node's
    // movement is.
    Vec2 moved;
    std::string droppedOn;
    void OnBeginDrag(const PointerEventData& e) override {
        calls.push_back("begin");
        DragHandler::OnBeginDrag(e);
    }
    void OnDrag(const PointerEventData& e) override {
        calls.push_back("drag");
        moved = moved + e.delta;
        // Deltas arrive in screen pixels but local positions are in canvas units, so each step is
        // divided by the scale. On a 540 by 960 screen the scale is 0.5, and a pointer travel of
        // -150 pixels moves the node -300 units. Without the division the item would lag behind
        // the pointer there.
        const float k = e.canvas->ScaleFactor();
        GetNode()->SetLocalPosition(GetNode()->LocalPosition() + Vec3{e.delta.x / k, e.delta.y / k, 0});
        // The last sibling is drawn last, which keeps the dragged item in front of the slots it
        // passes over.
        GetNode()->SetAsLastSibling();
    }
    void OnEndDrag(const PointerEventData& e) override {
        calls.push_back("end");
        // The dragged item lies under the pointer too, so hits are filtered by tag instead of
        // taking the first one. With no slot among them droppedOn keeps its old value, which is
        // empty in a new fixture.
        for (const RaycastHit& hit : e.canvas->Raycast(e.position))
            if (hit.node->tag == "Slot") droppedOn = hit.node->name;
    }
    void OnPointerClick(const PointerEventData&) override { calls.push_back("click"); }
};

struct DragTest : UiFixture {
    Node* item = nullptr;
    Follower* drag = nullptr;
    Node* slotA = nullptr;
    Node* slotB = nullptr;
    DragTest() {
        // The slots span x from 210 to 390 on either side of the centre, so the canvas origin lies
        // in neither of them.
        slotA = Box(&CanvasNode(), "SlotA", {-300, -400}, {180, 180});
        slotB = Box(&CanvasNode(), "SlotB", {300, -400}, {180, 180});
        slotA->tag = slotB->tag = "Slot";
        item = Box(&CanvasNode(), "Item", {0, 300}, {150, 150});
        item->tag = "Item";
        drag = item->AddComponent<Follower>();
    }
};
}  // namespace

TEST_F(DragTest, DragAcrossElementsMovesTheItemAndDropsOnTheSlotUnderThePointer) {
    // The 5 is the number of pointer steps, matched by the five "drag" entries below. The whole
    // gesture is queued here and handled within the one frame that follows.
    PointerScript::Drag(*item, *slotB, 5);
    harness.StepFrame();
    EXPECT_EQ(drag->calls, (std::vector<std::string>{"begin", "drag", "drag", "drag", "drag", "drag", "end"}));
    EXPECT_EQ(drag->droppedOn, "SlotB");
    EXPECT_NEAR(item->LocalPosition().x, 300, 1e-3);  // the item stayed under the pointer
    EXPECT_NEAR(item->LocalPosition().y, -400, 1e-3);
    // Pixels and canvas units agree here because the fixture's screen has a scale of 1.
    EXPECT_NEAR(drag->moved.x, 300, 1e-3);
}

TEST_F(DragTest, ItemFollowsThePointerOnAScaledScreen) {
    platform.SetScreenSize({540, 960});
    PointerScript::Drag(*item, *slotA, 3);
    harness.StepFrame();
    EXPECT_NEAR(item->LocalPosition().x, -300, 1e-3);
    EXPECT_NEAR(item->LocalPosition().y, -400, 1e-3);
    EXPECT_EQ(drag->droppedOn, "SlotA");
}

TEST_F(DragTest, DropOutsideAnySlotFindsNone) {
    PointerScript::DragBetween(PointerScript::ScreenCenter(*item), Screen({0, 0}));
    harness.StepFrame();
    // Checks the last call alone, so the test does not depend on how many steps the drag was split
    // into.
    EXPECT_EQ(drag->calls.back(), "end");
    EXPECT_EQ(drag->droppedOn, "");
}

TEST_F(DragTest, MovesBelowTheThresholdAreATapNotADrag) {
    const Vec2 c = PointerScript::ScreenCenter(*item);
    // The offset is about 7.1 pixels long, under the canvas's threshold of 10, and the release is
    // still on the item, so it counts as a click.
    PointerScript::DragBetween(c, c + Vec2{5, 5});
    harness.StepFrame();
    EXPECT_EQ(drag->calls, std::vector<std::string>{"click"});
}

TEST_F(DragTest, ADragSpreadOverFramesKeepsItsGesture) {
    const Vec2 c = PointerScript::ScreenCenter(*item);
    PointerQueue::Main().Down(c);
    harness.StepFrame();
    // 40 pixels pass the threshold at once, so this frame delivers both "begin" and the first
    // "drag".
    PointerQueue::Main().Move(c + Vec2{0, 40});
    harness.StepFrame();
    EXPECT_EQ(drag->State(), PointerState::Dragging);
    PointerQueue::Main().Move(c + Vec2{0, 80});
    harness.StepFrame();
    PointerQueue::Main().Up(c + Vec2{0, 100});  // the release carries a last step
    harness.StepFrame();
    EXPECT_EQ(drag->calls, (std::vector<std::string>{"begin", "drag", "drag", "drag", "end"}));
    // The item starts at 300 and the steps of 40, 40 and 20 add up to 100. The distance covered
    // before the threshold was passed is therefore not lost.
    EXPECT_NEAR(item->LocalPosition().y, 400, 1e-3);
    EXPECT_EQ(drag->State(), PointerState::Normal);
}

TEST_F(DragTest, EventsOfTheHandlerReachSubscribers) {
    Node* other = Box(&CanvasNode(), "Plain", {0, 0}, {100, 100});
    auto* handler = other->AddComponent<DragHandler>();
    int begins = 0, steps = 0, ends = 0;
    // The counters are locals captured by reference, so the queued gesture has to be handled by
    // StepFrame before the test returns.
    handler->onBeginDrag.Add([&](const PointerEventData&) { ++begins; });
    handler->onDrag.Add([&](const PointerEventData&) { ++steps; });
    handler->onEndDrag.Add([&](const PointerEventData&) { ++ends; });
    PointerScript::DragBetween(Screen({0, 0}), Screen({0, 200}), 2);
    harness.StepFrame();
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(ends, 1);
}

TEST_F(DragTest, AnElementsOwnThresholdOfZeroStartsTheDragOnTheFirstMove) {
    // Taken once for both passes: the first ends in a click and leaves the item where it was.
    const Vec2 at = PointerScript::ScreenCenter(*item);
    for (float threshold : {-1.0f, 0.0f}) {
        drag->calls.clear();
        drag->dragThreshold = threshold;  // below 0: the canvas's 10 pixels
        PointerQueue::Main().Down(at);
        PointerQueue::Main().Move(at + Vec2{1, 0});
        // Released where the last move ended, so no further step is added and the second pass sees
        // exactly one "drag".
        PointerQueue::Main().Up(at + Vec2{1, 0});
        harness.StepFrame();
        if (threshold < 0) EXPECT_EQ(drag->calls, (std::vector<std::string>{"click"}));
        else EXPECT_EQ(drag->calls, (std::vector<std::string>{"begin", "drag", "end"}));
    }
}
