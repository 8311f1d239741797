// The tuning screen's template: a dimmed cover and a card with the title, two
// slider rows (name, live value in orange with its unit, the track with the
// range's ends below it), the default button and the round close button.
// Walking time runs from 1 to 12 s in half seconds, the interval from 0.2 to
// 3 s in tenths: wide enough to try a frantic or a gentle pace, fine enough to
// compare neighbouring paces.
#include "platform/core/Resources.h"
#include "platform/ui/Slider.h"
#include "scene/Templates.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"
#include "screens/GMPanel.h"

namespace {
constexpr Vec2 kCardSize{940, 1180};
constexpr Vec2 kSliderSize{760, 130};  // a finger-high hit area around the thin track
constexpr float kTrackHeight = 36;
constexpr Vec2 kHandleSize{96, 96};

struct SliderRange {
    float min, max, step;
};
constexpr SliderRange kMoveDuration{1, 12, 0.5f};
constexpr SliderRange kRefreshInterval{0.2f, 3, 0.1f};

struct Row {
    Slider* slider;
    Text* value;
};

Row SliderRow(Node* card, const char* name, const char* caption, SliderRange range, float y) {
    Node* row = Widgets::Rect(card, name, {kSliderSize.x, 300}, {0, y, 0});
    Widgets::Label(row, "Caption", caption, Theme::kBodySize, Theme::kInk, {480, 90}, {-140, 95, 0},
                   TextAlign::MiddleLeft);
    Text* value = Widgets::Label(row, "Value", "", Theme::kHeadingSize, Theme::kOrangeText, {200, 90}, {230, 95, 0},
                                 TextAlign::MiddleRight);
    value->bold = true;
    Widgets::Label(row, "Unit", "秒", Theme::kBodySize, Theme::kInk, {70, 90}, {350, 95, 0});

    Node* node = Widgets::Rect(row, "Slider", kSliderSize, {0, -20, 0});
    auto* area = node->AddComponent<Image>();
    area->color = Theme::kClear;
    Widgets::Sliced(node, "Track", "Textures/UI/Slider_Bg", {kSliderSize.x, kTrackHeight}, {}, 16);
    auto* slider = node->AddComponent<Slider>();
    slider->minValue = range.min;
    slider->maxValue = range.max;
    slider->step = range.step;
    Image* fill = Widgets::Sliced(node, "Fill", "Textures/UI/Slider_Fill", {0, kTrackHeight}, {}, 16);
    fill->GetNode()->pivot = {0, 0.5f};
    slider->fillRect = fill->GetNode();
    slider->handleRect = Widgets::Picture(node, "Handle", "Textures/UI/Slider_Handle", kHandleSize)->GetNode();

    Widgets::Label(row, "Min", GMPanel::ValueText(range.min), Theme::kNoteSize, Theme::kInkSoft, {160, 60},
                   {-kSliderSize.x * 0.5f + 60, -110, 0}, TextAlign::MiddleLeft);
    Widgets::Label(row, "Max", GMPanel::ValueText(range.max), Theme::kNoteSize, Theme::kInkSoft, {160, 60},
                   {kSliderSize.x * 0.5f - 60, -110, 0}, TextAlign::MiddleRight);
    return {slider, value};
}

std::unique_ptr<Node> BuildGMPanel() {
    auto root = Widgets::ScreenRoot("GMPanel");
    auto* panel = root->AddComponent<GMPanel>();
    // A tap beside the card closes the dialog, as its close button does.
    Widgets::DismissCover(root.get(), "Cover", Theme::kCover)->onClick.Add(panel, &GMPanel::OnCloseBtnClicked);

    Image* cardImage = Widgets::Card(root.get(), "Card", kCardSize);
    cardImage->raycastTarget = true;  // a tap on the card is not one beside it
    Node* card = cardImage->GetNode();
    Widgets::Label(card, "Title", "调参", Theme::kTitleSize, Theme::kInk, {700, 130}, {0, 470, 0})->bold = true;
    Widgets::Label(card, "Hint", "改动马上生效，重启游戏后恢复默认", Theme::kNoteSize,
                   Theme::kInkSoft, {800, 110}, {0, 370, 0});

    const Row move = SliderRow(card, "AnimalMoveDuration", "动物行走时间", kMoveDuration, 150);
    panel->_AnimalMoveDurationSlider = move.slider;
    panel->_AnimalMoveDurationText = move.value;
    const Row refresh = SliderRow(card, "AnimalRefreshInterval", "出场间隔", kRefreshInterval, -180);
    panel->_AnimalRefreshIntervalSlider = refresh.slider;
    panel->_AnimalRefreshIntervalText = refresh.value;

    Button* reset =
        Widgets::TextButton(card, "DefaultBtn", "恢复默认", Theme::kButtonOrange, Theme::kButtonSize, {0, -450, 0});
    Widgets::Wired(reset, panel, &GMPanel::OnDefaultBtnClicked);

    Button* close = Widgets::IconButton(card, "CloseBtn", "Textures/UI/Icon_Close",
                                        {kCardSize.x * 0.5f - 40, kCardSize.y * 0.5f - 40, 0});
    Widgets::Wired(close, panel, &GMPanel::OnCloseBtnClicked);
    return root;
}
}  // namespace

void RegisterGMPanelTemplate() { Resources::Register("Prefabs/UI/Panels/GMPanel", &BuildGMPanel); }
