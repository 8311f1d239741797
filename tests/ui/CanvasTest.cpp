// Canvas scaling to the screen, screen and world mapping, hit testing order and
// filters, and anchors.
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Text.h"

namespace {
using CanvasTest = UiFixture;

struct ScaleCase {
    PixelSize screen;
    float scale;
    Vec2 size;
};
}  // namespace

TEST_F(CanvasTest, ScaleFactorShowsTheWholeReferenceOnAnyScreen) {
    const ScaleCase cases[] = {
        {{1080, 1920}, 1.0f, {1080, 1920}},   // the reference itself
        {{540, 960}, 0.5f, {1080, 1920}},     // the desktop window
        {{1170, 2532}, 1.083333f, {1080, 2337.23f}},  // a tall phone: more room above and below
        {{1920, 1080}, 0.5625f, {3413.33f, 1920}},    // landscape: room at the sides
    };
    for (const ScaleCase& c : cases) {
        platform.SetScreenSize(c.screen);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4) << c.screen.width << "x" << c.screen.height;
        EXPECT_NEAR(canvas->Size().x, c.size.x, 0.05f);
        EXPECT_NEAR(canvas->Size().y, c.size.y, 0.05f);
    }
}

TEST_F(CanvasTest, ScreenPointsMapToWorldWithTheOriginAtTheCentreAndYUp) {
    platform.SetScreenSize({540, 960});
    const Vec2 w = canvas->ScreenToWorld({0, 960});  // top-left corner
    EXPECT_FLOAT_EQ(w.x, -540);
    EXPECT_FLOAT_EQ(w.y, 960);
    const Vec2 back = canvas->WorldToScreen({-540, 960, 0});
    EXPECT_FLOAT_EQ(back.x, 0);
    EXPECT_FLOAT_EQ(back.y, 960);
}

TEST_F(CanvasTest, RaycastReturnsFrontMostFirstWithTags) {
    Node* back = Box(&CanvasNode(), "Back", {0, 0}, {400, 400});
    back->tag = "Slot";
    Node* child = Box(back, "Child", {0, 0}, {100, 100});  // drawn above its parent
    child->tag = "Item";
    Node* later = Box(&CanvasNode(), "Later", {40, 0}, {100, 100});  // a later sibling: above both
    later->tag = "Top";

    auto hits = canvas->Raycast(Screen({30, 0}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].node->tag, "Top");
    EXPECT_EQ(hits[1].node->tag, "Item");
    EXPECT_EQ(hits[2].node->tag, "Slot");

    later->SetAsFirstSibling();  // now drawn first, below Back
    hits = canvas->Raycast(Screen({30, 0}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].node, child);
    EXPECT_EQ(hits[2].node, later);
}

TEST_F(CanvasTest, RaycastSkipsInactiveDisabledAndNonTargetElements) {
    Node* a = Box(&CanvasNode(), "Inactive", {0, 0}, {100, 100});
    Node* b = Box(&CanvasNode(), "NoTarget", {0, 0}, {100, 100});
    Node* c = Box(&CanvasNode(), "Disabled", {0, 0}, {100, 100});
    Node* d = Box(&CanvasNode(), "Transparent", {0, 0}, {100, 100});
    Node* text = CanvasNode().AddChild("Label");
    text->size = {100, 100};
    text->AddComponent<Text>();
    a->SetActive(false);
    b->GetComponent<Image>()->raycastTarget = false;
    c->GetComponent<Image>()->enabled = false;
    d->GetComponent<Image>()->color = {0, 0, 0, 0};  // invisible covers still catch the pointer

    const auto hits = canvas->Raycast(Screen({0, 0}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].node, text);
    EXPECT_EQ(hits[1].node, d);
    EXPECT_TRUE(canvas->Raycast(Screen({51, 0})).empty());
}

TEST_F(CanvasTest, RaycastFollowsPivotScaleAndRotation) {
    Node* n = Box(&CanvasNode(), "Bar", {0, 0}, {200, 20});
    n->pivot = {0, 0};  // the rect grows right and up from the position
    EXPECT_EQ(canvas->Raycast(Screen({150, 10})).size(), 1u);
    EXPECT_TRUE(canvas->Raycast(Screen({-10, 10})).empty());
    n->SetLocalRotation(90);  // now it points up
    EXPECT_TRUE(canvas->Raycast(Screen({150, 10})).empty());
    EXPECT_EQ(canvas->Raycast(Screen({-10, 150})).size(), 1u);
    n->SetLocalRotation(0);
    n->SetLocalScale({2, 1, 1});
    EXPECT_EQ(canvas->Raycast(Screen({350, 10})).size(), 1u);
}

TEST_F(CanvasTest, AnchorsPinToEdgesAndStretchWithTheScreen) {
    Node* header = CanvasNode().AddChild("Header");
    header->size = {0, 200};
    header->pivot = {0.5f, 1};
    auto* pin = header->AddComponent<Anchor>();
    pin->point = {0.5f, 1};
    pin->stretchWidth = true;
    Node* cover = CanvasNode().AddChild("Cover");
    auto* fill = cover->AddComponent<Anchor>();
    fill->stretchWidth = fill->stretchHeight = true;
    fill->inset = 10;

    platform.SetScreenSize({1170, 2532});  // a taller screen than the reference
    harness.StepFrame();
    const float halfHeight = canvas->Size().y * 0.5f;
    EXPECT_NEAR(header->LocalPosition().y, halfHeight, 0.01f);  // its top edge on the screen's top edge
    EXPECT_NEAR(header->size.x, 1080, 0.01f);
    EXPECT_NEAR(cover->size.y, canvas->Size().y - 20, 0.01f);
    EXPECT_NEAR(cover->LocalPosition().x, 0, 0.01f);
}

TEST_F(CanvasTest, AFittedAnchorGrowsANodeIntoATallerScreenFromTheEdgeItIsPinnedTo) {
    Node* map = CanvasNode().AddChild("Map");
    map->size = {1080, 1300};
    auto* pin = map->AddComponent<Anchor>();
    pin->point = {0.5f, 0};
    pin->offset = {0, 60};
    pin->fitReserve = 620;
    pin->fitMax = 1.25f;
    struct Case {
        PixelSize screen;
        float scale;
    };
    // The reference keeps the node's own size; a taller screen grows it up to the cap.
    for (const Case& c : {Case{{1080, 1920}, 1.0f}, Case{{1080, 2160}, (2160.0f - 620) / 1300}, Case{{1080, 2532}, 1.25f}}) {
        platform.SetScreenSize(c.screen);
        harness.StepFrame();
        const float bottom = -canvas->Size().y * 0.5f;
        EXPECT_FLOAT_EQ(map->LocalScale().x, c.scale) << c.screen.height;
        EXPECT_FLOAT_EQ(map->LocalScale().y, c.scale) << c.screen.height;
        // Its bottom edge stays 60 above the screen's, wherever its pivot is.
        EXPECT_NEAR(map->LocalPosition().y - 650 * c.scale, bottom + 60, 0.01f) << c.screen.height;
        EXPECT_NEAR(map->LocalPosition().x, 0, 0.01f);
    }
    // Shrunk below its size: a least scale holds on the reference screen.
    pin->fitReserve = 906;
    pin->fitMin = 0.78f;
    platform.SetScreenSize({1080, 1920});
    harness.StepFrame();
    EXPECT_FLOAT_EQ(map->LocalScale().x, 0.78f);
    EXPECT_NEAR(map->LocalPosition().y, -960 + 60 + 650 * 0.78f, 0.01f);
}

TEST_F(CanvasTest, ANodeShrunkToNothingIsNotHit) {
    Node* n = Box(&CanvasNode(), "Animal", {0, 0}, {100, 100});
    n->SetLocalScale({0, 0, 1});
    EXPECT_TRUE(canvas->Raycast(Screen({0, 0})).empty());
    EXPECT_TRUE(canvas->Raycast(Screen({300, 300})).empty());
}

TEST_F(CanvasTest, ACanvasInsideTheCanvasIsIgnoredAndItsNodesBelongToTheOuterOne) {
    platform.GetRenderer().keepLastList = true;
    Node* panel = CanvasNode().AddChild("Panel");
    panel->AddComponent<Canvas>();
    Node* b = Box(panel, "Box", {0, 0}, {100, 100});
    const long long draws = platform.GetRenderer().DrawCount();
    harness.StepFrame();
    EXPECT_EQ(Canvas::Of(b), canvas);
    EXPECT_EQ(platform.GetRenderer().DrawCount(), draws + 1);  // one canvas drew
    EXPECT_EQ(platform.GetRenderer().LastList().TriangleCount(), 2u);
}
