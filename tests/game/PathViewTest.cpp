// Route lines on the headless harness: the whole line at once, the growth in
// step with a walk, lines of length zero, and a line removed while it grows.
#include <gtest/gtest.h>

#include "PlayFieldFixture.h"
#include "field/PathView.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/ui/Polyline.h"

using namespace field_test;

namespace {
class PathViewTest : public PlayFieldTest {
protected:
    Node* lines = nullptr;

    void SetUp() override {
        PlayFieldTest::SetUp();
        harness.StepFrame();  // the game starts: the menu is up
        GameDefine::Init();
        lines = canvasNode->AddChild("Lines");
        lines->SetLocalPosition({100, 50, 0});
    }
    PathView* MakeLine() { return Resources::Instantiate(FieldPrefabs::kPathView, lines)->GetComponent<PathView>(); }
    static std::vector<Vec2> Points(const PathView* line) { return line->_UILineRenderer->Points; }
    static std::vector<Vec2> Line(Vec2 a, Vec2 b) { return {a, b}; }
};
}  // namespace

TEST_F(PathViewTest, AGrowingLineFollowsTheWalkFromItsStartInTheLinesOwnSpace) {
    PathView* line = MakeLine();
    line->SetData({0, 0, 0}, {0, -500, 0}, true);
    const Vec2 begin{-100, -50};
    EXPECT_EQ(Points(line), Line(begin, begin)) << "length zero until the first update";
    // A new walking time does not change a line that is already growing.
    GameDefine::AnimalMoveDuration = 1.0f;
    harness.StepFrames(Frames(2.5));
    EXPECT_EQ(Points(line), Line(begin, {-100, -300}));
    harness.StepFrames(Frames(2.5));
    EXPECT_EQ(Points(line), Line(begin, {-100, -550}));
    harness.StepFrames(Frames(1.0));
    EXPECT_EQ(Points(line), Line(begin, {-100, -550})) << "full length, then unchanged";
}

TEST_F(PathViewTest, WithoutAnimationTheWholeLineIsThereAtOnceAndAPointLineHasLengthZero) {
    struct Case {
        Vec3 begin, end;
        bool animated;
        std::vector<Vec2> atOnce, later;
    };
    const Case cases[] = {
        {{0, 0, 0}, {300, 400, 0}, false, Line({-100, -50}, {200, 350}), Line({-100, -50}, {200, 350})},
        {{20, 20, 0}, {20, 20, 0}, false, Line({-80, -30}, {-80, -30}), Line({-80, -30}, {-80, -30})},
        {{20, 20, 0}, {20, 20, 0}, true, Line({-80, -30}, {-80, -30}), Line({-80, -30}, {-80, -30})},
    };
    for (const Case& c : cases) {
        PathView* line = MakeLine();
        line->SetData(c.begin, c.end, c.animated);
        EXPECT_EQ(Points(line), c.atOnce);
        EXPECT_EQ(line->GetNode()->LocalPosition(), (Vec3{0, 0, 0}));
        harness.StepFrames(Frames(2.5));
        EXPECT_EQ(Points(line), c.later);
    }
}

TEST_F(PathViewTest, ALineRemovedWhileItGrowsStopsGrowing) {
    PathView* line = MakeLine();
    line->SetData({0, 0, 0}, {0, -500, 0}, true);
    harness.StepFrames(Frames(1.0));
    // The scene runs the menu's tweens too: only those of the line's nodes count.
    std::vector<const Node*> nodes{line->GetNode()};
    for (const auto& child : line->GetNode()->Children()) nodes.push_back(child.get());
    auto lineTweens = [&] {
        int alive = 0;
        for (const Node* n : nodes) alive += harness.GetScene().Tweens().Count(n);
        return alive;
    };
    ASSERT_GT(lineTweens(), 0);
    harness.GetScene().Destroy(line->GetNode());
    harness.StepFrames(Frames(5.0));
    EXPECT_TRUE(lines->Children().empty());
    EXPECT_EQ(lineTweens(), 0);
}
