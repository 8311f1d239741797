// The polyline graphic: rebuilt only when asked, drawn as segment quads with
// round joins, following its node.
#include "UiFixture.h"
#include "platform/ui/Polyline.h"

namespace {
struct PolylineTest : UiFixture {
    Polyline* line = nullptr;
    PolylineTest() {
        platform.GetRenderer().keepLastList = true;
        Node* n = CanvasNode().AddChild("Line");
        line = n->AddComponent<Polyline>();
        line->thickness = 10;
    }
    size_t Triangles() {
        harness.StepFrame();
        return platform.GetRenderer().LastList().TriangleCount();
    }
};
}  // namespace

TEST_F(PolylineTest, PointsAreDrawnAfterARebuildRequest) {
    line->Points = {{0, 0}, {100, 0}};
    EXPECT_EQ(Triangles(), 2u);  // the first draw builds
    line->Points = {{0, 0}, {100, 0}, {100, 100}};
    EXPECT_EQ(Triangles(), 2u);  // no request yet: the old drawing stays
    line->SetVerticesDirty();
    EXPECT_EQ(Triangles(), 2u + 12u + 2u);  // two segments and a round join
    EXPECT_EQ(line->DrawnPoints().size(), 3u);
}

TEST_F(PolylineTest, ALineOfLengthZeroDrawsNothing) {
    line->Points = {{50, 50}, {50, 50}};
    line->SetVerticesDirty();
    EXPECT_EQ(Triangles(), 0u);
}

TEST_F(PolylineTest, SegmentsAreThicknessWideInPlaceOnTheScreen) {
    line->GetNode()->SetLocalPosition({100, 0, 0});
    line->Points = {{0, 0}, {200, 0}};
    harness.StepFrame();
    const auto& v = platform.GetRenderer().LastList().Batches()[0].vertices;
    EXPECT_FLOAT_EQ(v[0].position.x, 640);
    EXPECT_FLOAT_EQ(v[0].position.y, 955);  // 5 above the centre line, y down
    EXPECT_FLOAT_EQ(v[2].position.x, 840);
    EXPECT_FLOAT_EQ(v[2].position.y, 965);
}
