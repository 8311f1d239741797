// The route answer screen: the question card above a row of three option
// buttons, each holding a small copy of the play map (its background and the
// start and end markers at the same places, scaled) on which the option's
// routes are drawn below the markers: thick lines with a dark outline, so that
// crossing routes stay apart, each route in a colour of its own, the same on
// every card. A card held down grows to most of the screen's width.
#include <memory>
#include <string>

#include "answer/AnswerButtonView.h"
#include "answer/PathQuestionAnswerPanel.h"
#include "answer/PathQuestionOptionView.h"
#include "config/MapPointNames.h"
#include "field/PathView.h"
#include "panels/UIManager.h"
#include "platform/core/Resources.h"
#include "platform/ui/Polyline.h"
#include "scene/AnswerPanelLayout.h"
#include "scene/Templates.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"

namespace {
constexpr const char* kOptionPathView = "Prefabs/UI/Items/OptionPathView";
constexpr int kOptionCount = 3;
constexpr Vec2 kOptionSize{320, 460};
constexpr float kOptionGap = 24;
constexpr float kOptionsY = -500;
// The play map is 1080 x 1300 with its markers 300 apart across and 530 from the
// middle up and down; the small map keeps those proportions.
constexpr Vec2 kMapSize{288, 347};
constexpr float kMapScale = kMapSize.x / 1080;
constexpr float kColumn = 300 * kMapScale;
constexpr float kRow = 530 * kMapScale;
constexpr Vec2 kMarkerSize{46, 46};
const Color kRouteColor = Color::Hex("#ff6a00ff");
constexpr float kRouteThickness = 16;
const Color kOutlineColor = Color::Hex("#1a1a1aee");
constexpr float kOutlineThickness = 26;
// Start marker i to end marker j is entry 3i + j. Routes that share a start
// or an end point never share a hue family (red, orange and pink, or blue and
// cyan, lie in different rows and columns).
const std::vector<Color> kRouteColors{
    Color::Hex("#ff3b30ff"), Color::Hex("#a8e10cff"), Color::Hex("#0a84ffff"),  // red, lime, blue
    Color::Hex("#64d2ffff"), Color::Hex("#bf5af2ff"), Color::Hex("#ffd60aff"),  // cyan, purple, yellow
    Color::Hex("#ffffffff"), Color::Hex("#ff9f0aff"), Color::Hex("#ff2d92ff"),  // white, orange, pink
};
// Held down, a card grows about the middle of the options' row.
constexpr float kHoldScale = 2.4f;
constexpr Vec3 kHoldPosition{0, -330, 0};
// The hint under the cards, on a pill that keeps it readable over the map.
constexpr Vec2 kHintSize{760, 76};
constexpr float kHintY = kOptionsY - kOptionSize.y / 2 - 64;

// The line over its outline, each on a child of the line's own size, so that
// one set of points in the line's space serves both.
std::unique_ptr<Node> BuildOptionPath() {
    auto root = std::make_unique<Node>("PathView");
    root->size = kMapSize;
    auto* view = root->AddComponent<PathView>();
    auto polyline = [&](const char* name, Color color, float thickness) {
        Node* node = root->AddChild(name);
        node->size = kMapSize;
        auto* line = node->AddComponent<Polyline>();
        line->color = color;
        line->thickness = thickness;
        line->roundCaps = true;
        return line;
    };
    view->_OutlineRenderer = polyline("Outline", kOutlineColor, kOutlineThickness);
    view->_UILineRenderer = polyline("Line", kRouteColor, kRouteThickness);
    return root;
}

void Markers(Node* map, const std::array<std::string_view, 3>& names, const char* sprite, float y,
             std::vector<Node*>& out) {
    for (int i = 0; i < 3; ++i)
        out.push_back(Widgets::Picture(map, std::string(names[i]), sprite, kMarkerSize,
                                       {static_cast<float>(i - 1) * kColumn, y, 0})
                          ->GetNode());
}

PathQuestionOptionView* Option(Node* parent, int index, Vec3 at) {
    AnswerButtonView* button = AnswerPanelLayout::OptionButton(parent, "Option" + std::to_string(index + 1),
                                                               Theme::kButtonBlue, kOptionSize, at,
                                                               Theme::kButtonTextSize);
    Node* map = Widgets::Rect(button->GetNode(), "Map", kMapSize);
    map->SetSiblingIndex(1);  // above the caption, below the marks
    Widgets::Picture(map, "Background", "Textures/Map/Background", kMapSize)->preserveAspect = false;
    // The lines go under the routes layer, so that the markers stay drawn above them.
    auto* view = Widgets::Rect(map, "Routes", kMapSize)->AddComponent<PathQuestionOptionView>();
    Markers(map, MapPointNames::Begin, "Textures/Map/StartMarker", kRow, view->_BeginPosList);
    Markers(map, MapPointNames::End, "Textures/Map/EndMarker", -kRow, view->_EndPosList);
    view->_PathViewPrefab = kOptionPathView;
    view->_AnswerButtonView = button;
    view->_RouteColors = kRouteColors;
    view->_HoldScale = kHoldScale;
    view->_HoldPosition = kHoldPosition;
    return view;
}

std::unique_ptr<Node> Build() {
    Resources::Register(kOptionPathView, BuildOptionPath);
    auto root = AnswerPanelLayout::Root(PathQuestionAnswerPanel::PanelName());
    auto* panel = root->AddComponent<PathQuestionAnswerPanel>();
    AnswerPanelLayout::BuildCard(root.get(), panel);
    // Before the options, so that a card held large covers it.
    Node* hint = Widgets::Block(root.get(), "HoldHint", Theme::kHeadPill, kHintSize, {0, kHintY, 0})->GetNode();
    Widgets::Label(hint, "Text", "按住一张路线图可以放大", Theme::kSmallSize, Theme::kInk, kHintSize);
    Node* options = root->AddChild("Options");
    const float step = kOptionSize.x + kOptionGap;
    for (int i = 0; i < kOptionCount; ++i) {
        const Vec3 at{(static_cast<float>(i) - (kOptionCount - 1) / 2.0f) * step, kOptionsY, 0};
        panel->_PathQuestionOptionViewList.push_back(Option(options, i, at));
    }
    AnswerPanelLayout::BuildMask(root.get(), panel);
    return root;
}
}  // namespace

void RegisterPathQuestionAnswerPanelTemplate() {
    Resources::Register(std::string(EasyUIManager::UIManager::kPanelPrefix) + PathQuestionAnswerPanel::PanelName(),
                        Build);
}
