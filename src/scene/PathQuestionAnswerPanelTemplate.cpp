// The route answer screen: the question card above a row of three option
// buttons, each holding a small copy of the play map (its background and the
// start and end markers at the same places, scaled) on which the option's
// routes are drawn with thinner lines than the play map's, below the markers.
#include <memory>
#include <string>

#include "answer/AnswerButtonView.h"
#include "answer/PathQuestionAnswerPanel.h"
#include "answer/PathQuestionOptionView.h"
#include "config/MapPointNames.h"
#include "panels/UIManager.h"
#include "platform/core/Resources.h"
#include "scene/AnswerPanelLayout.h"
#include "scene/FieldViewTemplates.h"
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
constexpr float kRouteThickness = 10;

std::unique_ptr<Node> BuildOptionPath() { return BuildRouteLineView(kMapSize, kRouteColor, kRouteThickness); }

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
    return view;
}

std::unique_ptr<Node> Build() {
    Resources::Register(kOptionPathView, BuildOptionPath);
    auto root = AnswerPanelLayout::Root(PathQuestionAnswerPanel::PanelName());
    auto* panel = root->AddComponent<PathQuestionAnswerPanel>();
    AnswerPanelLayout::BuildCard(root.get(), panel);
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
