// The play screen template, "Prefabs/UI/Panels/FightPanel", laid out for a
// phone held upright: the score header sits above it at the top, then the
// level label and the help line, then the map down to the bottom edge. A taller
// screen than the reference grows the map into the extra height.
#include "scene/FightPanelTemplate.h"

#include <memory>

#include "field/MapView.h"
#include "platform/core/Resources.h"
#include "platform/ui/Anchor.h"
#include "scene/FieldViewTemplates.h"
#include "scene/Templates.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"
#include "screens/FightPanel.h"
#include "screens/StartCountDownView.h"
#include "panels/UIManager.h"

namespace {
const Color kTopBand = Color::Hex("#fff3d6ff");  // warm paper behind the labels: ink and orange both read
constexpr float kMapBottomMargin = 60;
// Above the map on the reference screen: the score header, the level label and the help line.
constexpr float kRoomAboveMap = 560;
constexpr float kLevelFromTop = 250;
constexpr float kHelpFromTop = 385;
constexpr float kCountDownSize = 240;
constexpr float kCornerInset = 110;  // the pause button's centre from the top and left edges

Anchor* PinTop(Node* node, float fromTop) {
    auto* anchor = node->AddComponent<Anchor>();
    anchor->point = {0.5f, 1.0f};
    anchor->offset = {0, -fromTop};
    return anchor;
}

// The map on the bottom edge, at its own size on the reference screen and
// grown into the height a taller one adds, as far as its outer animals stay on it.
void PinMap(Node* map) {
    auto* anchor = map->AddComponent<Anchor>();
    anchor->point = {0.5f, 0.0f};
    anchor->offset = {0, kMapBottomMargin};
    anchor->fitReserve = kRoomAboveMap + kMapBottomMargin;
    anchor->fitMax = MapMaxScale();
}

std::unique_ptr<Node> BuildFightPanel() {
    auto root = std::make_unique<Node>("FightPanel");
    auto* panel = root->AddComponent<FightPanel>();
    BuildFightPanelLayout(root.get(), panel);
    panel->_PauseBtn = BuildPauseButton(root.get());
    panel->_PauseBtn->onClick.Add(panel, &FightPanel::OnPauseBtnClicked);
    return root;
}
}  // namespace

void BuildFightPanelLayout(Node* root, FightPanel* panel) {
    root->size = {1080, 1920};
    auto* stretch = root->AddComponent<Anchor>();
    stretch->stretchWidth = true;
    stretch->stretchHeight = true;
    auto* paper = root->AddComponent<Image>();
    paper->color = kTopBand;
    paper->raycastTarget = false;

    MapView* map = BuildMapView(root);
    PinMap(map->GetNode());

    Text* level = Widgets::Label(root, "LevelText", "Level 1", Theme::kHeadingSize, Theme::kInk, {900, 100});
    level->bold = true;
    PinTop(level->GetNode(), kLevelFromTop);

    // As narrow as the answer card's inside, which covers it while a question is asked.
    Text* help = Widgets::Label(root, "HelpDescText", "", Theme::kBodySize, Theme::kInk, {860, 160});
    help->minFontSize = Theme::kNoteSize;
    PinTop(help->GetNode(), kHelpFromTop);

    // The play screen never starts it: it stays empty unless a screen counts with it.
    // On the map's centre, growing with it.
    Text* countDown =
        Widgets::Label(map->GetNode(), "StartCountDownView", "", kCountDownSize, Theme::kWhite, {420, 320});
    countDown->bold = true;
    auto* countDownView = countDown->GetNode()->AddComponent<StartCountDownView>();
    countDownView->_CountDownText = countDown;

    panel->_MapView = map;
    panel->_LevelText = level;
    panel->_StartCountDownView = countDownView;
    panel->_HelpDescText = help;
}

Button* BuildPauseButton(Node* root) {
    // Where the replay screens have their replay button.
    Button* pause = Widgets::IconButton(root, "PauseBtn", "Textures/UI/Icon_Pause");
    auto* corner = pause->GetNode()->AddComponent<Anchor>();
    corner->point = {0.0f, 1.0f};
    corner->offset = {kCornerInset, -kCornerInset};
    Widgets::WithClickSound(pause);
    Widgets::Shortcut(pause, Key::Escape, true);
    return pause;
}

void RegisterFightPanelTemplate() {
    RegisterFieldViewTemplates();
    Resources::Register(std::string(EasyUIManager::UIManager::kPanelPrefix) + FightPanel::PanelName(), BuildFightPanel);
}
