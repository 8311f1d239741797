// The milestone screen's template: a dimmed cover and a card crowned with stars,
// with the title, the milestone text (the band's name in orange), a hint that
// the menu now offers it as a start, and the continue button.
#include "platform/core/Resources.h"
#include "platform/ui/Anchor.h"
#include "scene/Templates.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"
#include "screens/PassedStartLevelPanel.h"

namespace {
std::unique_ptr<Node> BuildPassedStartLevelPanel() {
    auto root = Widgets::ScreenRoot("PassedStartLevelPanel");
    auto* panel = root->AddComponent<PassedStartLevelPanel>();
    Widgets::Cover(root.get(), "Cover", Theme::kResultCover);

    Node* card = Widgets::Card(root.get(), "Card", {920, 1000})->GetNode();

    Widgets::Picture(card, "StarLeft", "Textures/UI/Star", {150, 150}, {-190, 490, 0})->GetNode()->SetLocalRotation(15);
    Widgets::Picture(card, "StarRight", "Textures/UI/Star", {150, 150}, {190, 490, 0})->GetNode()->SetLocalRotation(-15);
    Widgets::Picture(card, "Star", "Textures/UI/Star", {210, 210}, {0, 530, 0});
    Widgets::Label(card, "Title", "解锁新起点！", Theme::kTitleSize, Theme::kInk, {820, 130}, {0, 300, 0})->bold = true;
    panel->_DescText = Widgets::Label(card, "DescText", "", Theme::kBodySize, Theme::kInk, {800, 260}, {0, 70, 0});
    Widgets::Label(card, "Hint", "以后可以在菜单里选择从这里开始", Theme::kSmallSize, Theme::kInkSoft, {800, 120},
                   {0, -140, 0});

    Button* next =
        Widgets::TextButton(card, "ContinueBtn", "继续游戏", Theme::kButtonGreen, Theme::kWideButtonSize, {0, -330, 0});
    Widgets::Wired(next, panel, &PassedStartLevelPanel::OnContinueBtnClicked);
    return root;
}
}  // namespace

void RegisterPassedStartLevelPanelTemplate() {
    Resources::Register("Prefabs/UI/Panels/PassedStartLevelPanel", &BuildPassedStartLevelPanel);
}
