// The progress screen's template: a full card with the title and the close
// button; the levels played and the longest streak; a row per kind of the
// kinds' table (closer together, and smaller, when more would not fit above the
// chart) with its Chinese name, its average answer time, two accuracy bars (all
// answers in blue above, the last 7 days in orange below) and both figures;
// and the 30-day chart with its accuracy line (blue) and best-score line
// (orange), first and last day under it. The empty state is a star and two
// lines saying how to get a history.
#include <fmt/format.h>

#include "content/QuestionKind.h"
#include "platform/core/Resources.h"
#include "platform/ui/Polyline.h"
#include "scene/ProgressRowsLayout.h"
#include "scene/Templates.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"
#include "screens/ProgressPanel.h"

namespace {
constexpr Vec2 kCardSize{1010, 1800};
const Color kAllColor = Color::Hex("#3a8ee6ff");
const Color kRecentColor = Theme::kOrange;
const Color kTrack = Color::Hex("#00000014");
constexpr float kBarLeft = -250;
constexpr float kBarWidth = 470;
constexpr float kBarHeight = 30;
constexpr float kRowTop = 440;
constexpr float kRowStep = 150;
constexpr Vec2 kChartSize{860, 330};
constexpr Vec3 kChartCentre{0, -540, 0};
// The chart's heading line, centred this far above the chart.
constexpr float kChartHeadingAbove = 90;
// The rows' band: from half a step above the first row's centre down to just
// above the chart's heading (80 tall).
constexpr float kRowsBandTop = kRowTop + kRowStep / 2;
constexpr float kRowsBandBottom = kChartCentre.y + kChartSize.y / 2 + kChartHeadingAbove + 40 + 10;

Image* Bar(Node* row, const char* name, Color color, float y) {
    Widgets::Block(row, std::string(name) + "Track", kTrack, {kBarWidth, kBarHeight}, {kBarLeft + kBarWidth / 2, y, 0});
    Image* bar = Widgets::Block(row, name, color, {kBarWidth, kBarHeight}, {kBarLeft, y, 0});
    bar->GetNode()->pivot = {0, 0.5f};
    return bar;
}

void Legend(Node* parent, Color color, const char* text, Vec3 at) {
    Widgets::Block(parent, std::string(text) + "Swatch", color, {44, 24}, at);
    Widgets::Label(parent, std::string(text) + "Legend", text, Theme::kSmallSize * 0.85f, Theme::kInkSoft, {200, 60},
                   {at.x + 130, at.y, 0}, TextAlign::MiddleLeft);
}

void BuildKindRows(Node* content, ProgressPanel* panel) {
    Widgets::Label(content, "KindsHeading", "各题型正确率", Theme::kBodySize, Theme::kInk, {440, 80},
                   {-250, kRowTop + 110, 0}, TextAlign::MiddleLeft)
        ->bold = true;
    Legend(content, kAllColor, "全部", {110, kRowTop + 110, 0});
    Legend(content, kRecentColor, "近7天", {290, kRowTop + 110, 0});
    const auto& kinds = QuestionKinds::All();
    const ProgressRowsLayout layout = ProgressRowsLayout::For(kinds.size());
    for (size_t k = 0; k < kinds.size(); ++k) {
        Node* row = Widgets::Rect(content, fmt::format("Kind_{0}", kinds[k].Id.Stored()), {940, kRowStep - 10},
                                  {0, layout.CentreY(k), 0});
        row->SetLocalScale({layout.scale, layout.scale, 1});
        Widgets::Label(row, "Name", std::string(kinds[k].Id.Name()), Theme::kSmallSize, Theme::kInk, {200, 60},
                       {-370, 22, 0}, TextAlign::MiddleLeft);
        panel->_TimeTexts.push_back(Widgets::Label(row, "TimeText", "", Theme::kNoteSize, Theme::kInkSoft,
                                                   {200, 50}, {-370, -30, 0}, TextAlign::MiddleLeft));
        panel->_AllBars.push_back(Bar(row, "AllBar", kAllColor, 20));
        panel->_RecentBars.push_back(Bar(row, "RecentBar", kRecentColor, -20));
        panel->_AccuracyTexts.push_back(Widgets::Label(row, "AccuracyText", "", Theme::kSmallSize * 0.85f,
                                                       Theme::kInk, {230, 60}, {355, 0, 0}, TextAlign::MiddleRight));
    }
    panel->_BarWidth = kBarWidth;
}

void BuildChart(Node* content, ProgressPanel* panel) {
    const float top = kChartCentre.y + kChartSize.y / 2;
    Widgets::Label(content, "ChartHeading", "近30天", Theme::kBodySize, Theme::kInk, {300, 80}, {-330, top + kChartHeadingAbove, 0},
                   TextAlign::MiddleLeft)
        ->bold = true;
    Legend(content, kAllColor, "正确率", {-60, top + kChartHeadingAbove, 0});
    Widgets::Block(content, "SorceSwatch", kRecentColor, {44, 24}, {170, top + kChartHeadingAbove, 0});
    panel->_SorceMaxText = Widgets::Label(content, "SorceMaxText", "最高分", Theme::kSmallSize * 0.85f,
                                          Theme::kInkSoft, {260, 60}, {330, top + kChartHeadingAbove, 0}, TextAlign::MiddleLeft);

    Widgets::Block(content, "ChartBox", Theme::kWhite.WithAlpha(170), {kChartSize.x + 60, kChartSize.y + 60},
                   kChartCentre);
    for (float f : {0.0f, 0.5f, 1.0f})
        Widgets::Block(content, fmt::format("Grid_{0}", static_cast<int>(f * 100)), kTrack, {kChartSize.x, 3},
                       {0, kChartCentre.y - kChartSize.y / 2 + f * kChartSize.y, 0});
    Widgets::Label(content, "Top", "100%", Theme::kNoteSize, Theme::kInkSoft, {120, 40},
                   {-kChartSize.x / 2 + 40, top + 10, 0});
    auto line = [&](const char* name, Color color) {
        Node* node = Widgets::Rect(content, name, kChartSize, kChartCentre);
        auto* l = node->AddComponent<Polyline>();
        l->color = color;
        l->thickness = 10;
        l->roundCaps = true;
        return l;
    };
    panel->_SorceLine = line("SorceLine", kRecentColor);
    panel->_AccuracyLine = line("AccuracyLine", kAllColor);
    panel->_ChartSize = kChartSize;
    const float below = kChartCentre.y - kChartSize.y / 2 - 70;
    panel->_FirstDayText = Widgets::Label(content, "FirstDayText", "", Theme::kNoteSize, Theme::kInkSoft,
                                          {240, 60}, {-kChartSize.x / 2 + 90, below, 0});
    panel->_LastDayText = Widgets::Label(content, "LastDayText", "", Theme::kNoteSize, Theme::kInkSoft,
                                         {240, 60}, {kChartSize.x / 2 - 90, below, 0});
}

std::unique_ptr<Node> BuildProgressPanel() {
    auto root = Widgets::ScreenRoot("ProgressPanel");
    auto* panel = root->AddComponent<ProgressPanel>();
    // A tap beside the card closes the dialog, as its close button does.
    Widgets::DismissCover(root.get(), "Cover", Theme::kCover)->onClick.Add(panel, &ProgressPanel::OnCloseBtnClicked);

    Image* cardImage = Widgets::Card(root.get(), "Card", kCardSize);
    cardImage->raycastTarget = true;  // a tap on the card is not one beside it
    Node* card = cardImage->GetNode();
    Widgets::Label(card, "Title", "我的进步", Theme::kTitleSize, Theme::kInk, {700, 130}, {0, 790, 0})->bold = true;
    Button* close = Widgets::IconButton(card, "CloseBtn", "Textures/UI/Icon_Close",
                                        {kCardSize.x * 0.5f - 40, kCardSize.y * 0.5f - 40, 0});
    Widgets::Wired(close, panel, &ProgressPanel::OnCloseBtnClicked);

    Node* content = Widgets::Rect(card, "Content", kCardSize);
    panel->_ContentNode = content;
    panel->_LevelsText = Widgets::Label(content, "LevelsText", "", Theme::kBodySize, Theme::kInk, {440, 80},
                                        {-230, 670, 0});
    panel->_StreakText = Widgets::Label(content, "StreakText", "", Theme::kBodySize, Theme::kInk, {440, 80},
                                        {230, 670, 0});
    BuildKindRows(content, panel);
    BuildChart(content, panel);

    Node* empty = Widgets::Rect(card, "Empty", kCardSize);
    panel->_EmptyNode = empty;
    Widgets::Picture(empty, "Star", "Textures/UI/Star", {220, 220}, {0, 240, 0});
    Widgets::Label(empty, "EmptyTitle", "还没有答题记录", Theme::kHeadingSize, Theme::kInk, {860, 110}, {0, 40, 0});
    // Broken by hand into whole phrases, so that no line holds a lone character.
    Widgets::Label(empty, "EmptyHint", "先去玩几关吧！\n每答一题，这里都会记下来，\n让你看到自己的记忆力一天天进步",
                   Theme::kBodySize * 0.85f, Theme::kInkSoft, {820, 240}, {0, -150, 0});
    return root;
}
}  // namespace

ProgressRowsLayout ProgressRowsLayout::For(size_t rows) {
    ProgressRowsLayout layout;
    layout.top = kRowsBandTop;
    layout.bottom = kRowsBandBottom;
    const float band = kRowsBandTop - kRowsBandBottom;
    if (rows > 0 && band / static_cast<float>(rows) < kRowStep) {
        layout.step = band / static_cast<float>(rows);
        layout.scale = layout.step / kRowStep;
    }
    return layout;
}

float ProgressRowsLayout::CentreY(size_t row) const { return top - step * (static_cast<float>(row) + 0.5f); }

void RegisterProgressPanelTemplate() { Resources::Register("Prefabs/UI/Panels/ProgressPanel", &BuildProgressPanel); }
