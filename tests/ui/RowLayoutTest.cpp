// Row layout: children centred in one row with their spacing, shrunk alike when
// the row is wider than the node, applied by the canvas's layout stage.
#include "UiFixture.h"

#include "platform/ui/RowLayout.h"

namespace {
struct RowLayoutTest : UiFixture {
    Node* row = nullptr;
    RowLayout* layout = nullptr;
    RowLayoutTest() {
        row = CanvasNode().AddChild("Row");
        row->size = {1000, 200};
        row->SetLocalPosition({0, -300, 0});
        layout = row->AddComponent<RowLayout>();
        layout->spacing = 20;
    }
    void Add(int n, Vec2 size = {180, 180}) {
        for (int i = 0; i < n; ++i) Box(row, "Cell" + std::to_string(row->Children().size()), {}, size);
    }
};
}  // namespace

TEST_F(RowLayoutTest, ARowThatFitsIsCentredWithItsSpacing) {
    Add(3);
    harness.StepFrame();
    EXPECT_FLOAT_EQ(layout->ChildScale(), 1);
    const float xs[] = {-200, 0, 200};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(row->Children()[static_cast<size_t>(i)]->LocalPosition().x, xs[i]);
        EXPECT_FLOAT_EQ(row->Children()[static_cast<size_t>(i)]->LocalPosition().y, 0);
    }
}

TEST_F(RowLayoutTest, ARowTooWideIsShrunkToTheNodesWidthAndInactiveChildrenTakeNoPlace) {
    Add(7);  // 7 * 180 + 6 * 20 = 1380 units
    row->Children()[3]->SetActive(false);
    layout->Apply();
    // Six active cells: 6 * 180 + 5 * 20 = 1180 units into 1000.
    const float k = 1000.0f / 1180.0f;
    EXPECT_FLOAT_EQ(layout->ChildScale(), k);
    EXPECT_FLOAT_EQ(row->Children()[0]->LocalScale().x, k);
    EXPECT_NEAR(row->Children()[0]->LocalPosition().x - 90 * k, -500, 1e-3);
    EXPECT_NEAR(row->Children()[6]->LocalPosition().x + 90 * k, 500, 1e-3);
}
