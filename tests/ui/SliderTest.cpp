// Sliders: clamping and rounding, events on change only, pressing and dragging
// along the track, and the fill and handle placement.
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Slider.h"

namespace {
struct SliderTest : UiFixture {
    Slider* slider = nullptr;
    Node* fill = nullptr;
    Node* handle = nullptr;
    std::vector<float> values;
    SliderTest() {
        Node* n = Box(&CanvasNode(), "Slider", {0, 0}, {600, 40});
        slider = n->AddComponent<Slider>();
        fill = Box(n, "Fill", {0, 0}, {0, 40});
        fill->pivot = {0, 0.5f};
        handle = Box(n, "Handle", {0, 0}, {60, 60});
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.Add([this](float v) { values.push_back(v); });
    }
};

struct ClampCase {
    float min, max;
    bool whole;
    float step;
    float set, stored;
};
}  // namespace

TEST_F(SliderTest, ValuesAreClampedAndRounded) {
    const ClampCase cases[] = {
        {1, 10, false, 0, 5.5f, 5.5f},   {1, 10, false, 0, 0, 1},        {1, 10, false, 0, 99, 10},
        {1, 10, true, 0, 5.5f, 6},       {1, 10, true, 0, 4.4f, 4},      {0.5f, 2.5f, true, 0, 2.6f, 2},
        {1, 10, false, 0, -1e9f, 1},
        // Steps count from the minimum, and the last whole step below the maximum is the top.
        {0.2f, 3, false, 0.1f, 0.63f, 0.6f}, {0.2f, 3, false, 0.1f, 0.26f, 0.3f}, {1, 12, false, 0.5f, 7.3f, 7.5f},
        {1, 12, false, 0.5f, 99, 12},    {0, 1, false, 0.3f, 1, 0.9f},
    };
    for (const ClampCase& c : cases) {
        slider->minValue = c.min;
        slider->maxValue = c.max;
        slider->wholeNumbers = c.whole;
        slider->step = c.step;
        slider->SetValue(c.set);
        // Stepped values are the floats nearest their decimals, so they print as written.
        if (c.step > 0) EXPECT_EQ(slider->Value(), c.stored) << c.min << ".." << c.max << " set " << c.set;
        else EXPECT_FLOAT_EQ(slider->Value(), c.stored) << c.min << ".." << c.max << " set " << c.set;
    }
}

TEST_F(SliderTest, SettingTheSameValueRaisesNothing) {
    slider->maxValue = 10;
    slider->SetValue(5);
    slider->SetValue(5);
    slider->SetValue(50);  // clamped to 10
    slider->SetValue(11);  // clamped to 10 again: no change
    slider->SetValueWithoutNotify(3);
    EXPECT_EQ(values, (std::vector<float>{5, 10}));
    EXPECT_FLOAT_EQ(slider->Value(), 3);
}

TEST_F(SliderTest, PressJumpsToThePointerAndDragFollowsIt) {
    slider->minValue = 0;
    slider->maxValue = 100;
    PointerQueue::Main().Down(Screen({0, 0}));  // the middle of the track
    harness.StepFrame();
    EXPECT_NEAR(slider->Value(), 50, 1e-3);
    PointerQueue::Main().Move(Screen({150, 0}));
    PointerQueue::Main().Move(Screen({900, 300}));  // far beyond the right end
    PointerQueue::Main().Up(Screen({900, 300}));
    harness.StepFrame();
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[1], 75, 1e-3);
    EXPECT_FLOAT_EQ(values[2], 100);
}

TEST_F(SliderTest, FillAndHandleShowTheValue) {
    slider->SetValue(0.25f);
    EXPECT_NEAR(fill->size.x, 150, 1e-3);
    EXPECT_NEAR(fill->LocalPosition().x, -300, 1e-3);  // from the left edge
    EXPECT_NEAR(handle->LocalPosition().x, -150, 1e-3);
}
