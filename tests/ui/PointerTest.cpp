// The shared pointer behaviour through buttons: clicks on release inside only,
// states along a gesture, interactable, input covers, and handlers that destroy
// what they were called on.
#include "UiFixture.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
// Each test starts with a 300 by 120 button centred on the canvas, so points up to 150 across and
// 60 up or down from the origin are inside it.
struct PointerTest : UiFixture {
    Node* node = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    PointerTest() {
        node = Box(&CanvasNode(), "StartBtn", {0, 0}, {300, 120});
        button = node->AddComponent<Button>();
        button->onClick.Add([this] { ++clicks; });
    }
    // These three take canvas positions and only queue the event. The button's state and the click
    // count stay as they were until the next StepFrame.
    void Press(Vec2 world) { PointerQueue::Main().Down(Screen(world)); }
    void Move(Vec2 world) { PointerQueue::Main().Move(Screen(world)); }
    void Release(Vec2 world) { PointerQueue::Main().Up(Screen(world)); }
};

// One press and release in canvas positions, with the number of clicks it should give.
struct Gesture {
    const char* name;
    Vec2 down, up;
    int clicks;
};
}  // namespace

TEST_F(PointerTest, ButtonClicksOnlyWhenPressAndReleaseAreInside) {
    const Gesture cases[] = {
        {"tap inside", {0, 0}, {0, 0}, 1},
        {"release elsewhere inside", {-100, 40}, {120, -50}, 1},
        {"release outside", {0, 0}, {400, 0}, 0},
        {"press outside", {400, 0}, {0, 0}, 0},
        {"both outside", {0, 200}, {0, 200}, 0},
    };
    for (const Gesture& g : cases) {
        // The cases share one button and one counter, so the count starts again for each.
        clicks = 0;
        Press(g.down);
        Release(g.up);
        harness.StepFrame();
        EXPECT_EQ(clicks, g.clicks) << g.name;
        // Whatever the outcome, no gesture may leave the button in a pressed state that would leak
        // into the next case.
        EXPECT_EQ(button->State(), PointerState::Normal) << g.name;
    }
}

TEST_F(PointerTest, StateFollowsThePointerDuringAPress) {
    Press({0, 0});
    harness.StepFrame();
    EXPECT_EQ(button->State(), PointerState::Pressed);
    Move({500, 0});
    harness.StepFrame();
    // Released here means that the press is still held but the pointer has left the button; the
    // pointer is not up yet.
    EXPECT_EQ(button->State(), PointerState::Released);
    Move({10, 10});
    harness.StepFrame();
    EXPECT_EQ(button->State(), PointerState::Pressed);
    Release({10, 10});
    harness.StepFrame();
    // Leaving the button by 500 pixels and coming back does not cost the click: what counts is
    // where the press began and where it ended.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->State(), PointerState::Normal);
}

TEST_F(PointerTest, PressedAndDisabledButtonsTintTheirImage) {
    Image* image = node->GetComponent<Image>();
    Press({0, 0});
    harness.StepFrame();
    EXPECT_EQ(image->tint, button->pressedTint);
    Release({0, 0});
    // The release is already queued but not yet handled, so by the time the frame runs the button
    // is disabled and ends as Disabled, not Normal.
    button->interactable = false;
    harness.StepFrame();
    EXPECT_EQ(button->State(), PointerState::Disabled);
    EXPECT_EQ(image->tint, button->disabledTint);
}

TEST_F(PointerTest, APressedGraphicShowsOnlyWhilePressed) {
    Node* wash = node->AddChild("Pressed");
    // Starts hidden, so that the first check can pass only if the press itself has shown it.
    wash->SetActive(false);
    button->pressedGraphic = wash;
    Press({0, 0});
    harness.StepFrame();
    EXPECT_TRUE(wash->ActiveSelf());
    Release({0, 0});
    harness.StepFrame();
    EXPECT_FALSE(wash->ActiveSelf());
}

TEST_F(PointerTest, NotInteractableButtonIgnoresTapsAndBecomingSoMidPressCancelsTheClick) {
    button->interactable = false;
    PointerScript::Tap(*node);
    harness.StepFrame();
    EXPECT_EQ(clicks, 0);

    button->interactable = true;
    Press({0, 0});
    harness.StepFrame();
    // Switched off between the frames of the press and the release, so the press was accepted and
    // it is the click that must be dropped.
    button->interactable = false;
    Release({0, 0});
    harness.StepFrame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, ALabelInsideTheButtonPassesThePressToIt) {
    Node* label = node->AddChild("Label");
    // As large as the button, so a tap at the label's centre lies on both, with the label in front
    // as the child.
    label->size = {300, 120};
    label->AddComponent<Text>()->text = "开始";
    PointerScript::Tap(*label);
    harness.StepFrame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ACoverAboveTheButtonBlocksIt) {
    // Added after the button as its sibling, the mask is in front of it and fills the canvas. Its
    // alpha of 0 makes it invisible but it still takes the tap, and not being a child of the
    // button it does not pass it on.
    Box(&CanvasNode(), "Mask", {0, 0}, {1080, 1920})->GetComponent<Image>()->color = {0, 0, 0, 0};
    PointerScript::Tap(*node);
    harness.StepFrame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, HiddenButtonGetsNoClickEvenIfPressedBefore) {
    Press({0, 0});
    harness.StepFrame();
    // The button goes inactive while it holds the press, so the release at the same spot must not
    // complete the click.
    node->SetActive(false);
    Release({0, 0});
    harness.StepFrame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, ClickHandlerMayDestroyTheButtonAndTheQueuedEventsAfterItAreSafe) {
    // Destroys the node from within its own button's click. After the frame both node and button
    // dangle, which is why the last check searches by name instead of using them.
    button->onClick.Add([this] { harness.GetScene().DestroyImmediate(node); });
    PointerScript::Tap(*node);
    PointerScript::TapAt(Screen({0, 0}));  // lands on nothing once the button is gone
    harness.StepFrame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(CanvasNode().Find("StartBtn"), nullptr);
}

TEST_F(PointerTest, CancelEndsAPressWithoutAClick) {
    Press({0, 0});
    // All three events are handled in one frame in queue order, so the cancel comes between the
    // press and its release.
    PointerQueue::Main().Cancel();
    Release({0, 0});  // the release of a cancelled press
    harness.StepFrame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, TapFindsTheNodeOnAScaledCanvas) {
    platform.SetScreenSize({540, 960});
    node->SetLocalPosition({200, -300, 0});
    const Vec2 at = PointerScript::ScreenCenter(*node);
    // The scale is 0.5 and the screen centre is (270, 480), so (200, -300) lands at 270 + 100 and
    // 480 - 150. Pointer positions grow upwards, since a negative y gives a lower value.
    EXPECT_FLOAT_EQ(at.x, 270 + 100);
    EXPECT_FLOAT_EQ(at.y, 480 - 150);
    PointerScript::Tap(*node);
    harness.StepFrame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, FindTopmostPicksTheActiveNodeDrawnLast) {
    Node* panel = CanvasNode().AddChild("Panel");
    // Nested in a panel that follows the fixture's button, so it is drawn later although it sits
    // deeper in the tree.
    Node* covered = panel->AddChild("StartBtn");
    Node* hidden = CanvasNode().AddChild("StartBtn");
    hidden->SetActive(false);
    EXPECT_EQ(PointerScript::FindTopmost(CanvasNode(), "StartBtn"), covered);
    // Now the last active node of that name in drawing order, it takes over from the one in the
    // panel.
    hidden->SetActive(true);
    EXPECT_EQ(PointerScript::FindTopmost(CanvasNode(), "StartBtn"), hidden);
    EXPECT_EQ(PointerScript::FindTopmost(CanvasNode(), "NoSuchBtn"), nullptr);
}
