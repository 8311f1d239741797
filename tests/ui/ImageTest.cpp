// Images: sprites by resource path from the real assets, missing sprites
// (logged once, drawn as nothing), plain rectangles, 9-slice and kept aspect.
#include "UiFixture.h"
#include "platform/core/Log.h"
#include "platform/ui/Sprites.h"

namespace {
struct ImageTest : UiFixture {
    Node* node = nullptr;
    Image* image = nullptr;
    ImageTest() {
        platform.GetRenderer().keepLastList = true;
        node = Box(&CanvasNode(), "Picture", {0, 0}, {200, 100});
        image = node->GetComponent<Image>();
    }
    const DrawList& Drawn() {
        harness.StepFrame();
        return platform.GetRenderer().LastList();
    }
};
}  // namespace

TEST_F(ImageTest, SpritePathsNameThePngUnderTheAssets) {
    EXPECT_TRUE(Sprites::FileFor("Textures/Animal/Dog").ends_with("/Textures/Animal/Dog.png"));
    image->sprite = "Textures/Animal/Dog";
    image->SetNativeSize();
    EXPECT_GT(node->size.x, 0);
    EXPECT_EQ(Drawn().TriangleCount(), 2u);
}

TEST_F(ImageTest, MissingSpriteLogsItsPathOnceAndDrawsNothing) {
    LogCapture log;
    image->sprite = "Textures/Animal/Cat";
    EXPECT_EQ(Drawn().TriangleCount(), 0u);
    harness.StepFrames(3);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Textures/Animal/Cat"), std::string::npos);
}

TEST_F(ImageTest, NoSpriteIsAPlainRectangleOfItsColour) {
    image->color = {10, 20, 30, 255};
    const DrawList& list = Drawn();
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Batches()[0].texture, 0);
    EXPECT_EQ(list.Batches()[0].vertices[0].color, (Color{10, 20, 30, 255}));
    EXPECT_FLOAT_EQ(list.Batches()[0].vertices[0].position.x, 440);  // top-left corner, y down
    EXPECT_FLOAT_EQ(list.Batches()[0].vertices[0].position.y, 910);
    image->color.a = 0;
    EXPECT_EQ(Drawn().TriangleCount(), 0u);  // invisible, though still a hit target
}

TEST_F(ImageTest, SlicedImageDrawsNineCellsWithFixedBorders) {
    image->sprite = "Textures/UI/Panel";
    image->type = ImageType::Sliced;
    image->border = {40, 40, 40, 40};
    node->size = {600, 300};
    const DrawList& list = Drawn();
    EXPECT_EQ(list.TriangleCount(), 18u);
    const auto& v = list.Batches()[0].vertices;
    EXPECT_FLOAT_EQ(v[1].position.x - v[0].position.x, 40);  // the top-left corner cell keeps its border width
    node->size = {60, 300};  // narrower than both borders: they shrink, the middle column vanishes
    EXPECT_EQ(Drawn().TriangleCount(), 12u);
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInsideTheRect) {
    image->sprite = "Textures/Animal/Dog";  // square
    image->preserveAspect = true;
    const auto& v = Drawn().Batches()[0].vertices;
    EXPECT_FLOAT_EQ(v[1].position.x - v[0].position.x, 100);
    EXPECT_FLOAT_EQ(v[3].position.y - v[0].position.y, 100);
}
