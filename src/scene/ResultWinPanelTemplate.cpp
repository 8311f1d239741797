// The final screen's template: a dimmed cover and a card crowned with stars,
// with the title, a line of praise, and the play-again and back-to-menu buttons.
#include "platform/core/Resources.h"
#include "platform/ui/Anchor.h"
#include "scene/Templates.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"
#include "screens/ClickedSound.h"
#include "screens/ResultWinPanel.h"

namespace {
std::unique_ptr<Node> BuildResultWinPanel() {
    auto root = Widgets::ScreenRoot("ResultWinPanel");
    auto* panel = root->AddComponent<ResultWinPanel>();
    Widgets::Cover(root.get(), "Cover", Theme::kCover);

    Node* card = Widgets::Card(root.get(), "Card", {920, 1000})->GetNode();

    Widgets::Picture(card, "StarLeft", "Textures/UI/Star", {170, 170}, {-210, 480, 0})->GetNode()->localRotation = 15;
    Widgets::Picture(card, "StarRight", "Textures/UI/Star", {170, 170}, {210, 480, 0})->GetNode()->localRotation = -15;
    Widgets::Picture(card, "Star", "Textures/UI/Star", {240, 240}, {0, 520, 0});
    Widgets::Label(card, "Title", "全部通关！", Theme::kTitleSize, Theme::kInk, {820, 130}, {0, 290, 0})->bold = true;
    Widgets::Label(card, "Praise", "太厉害了，每一关都难不倒你！", Theme::kBodySize, Theme::kInkSoft, {800, 160},
                   {0, 140, 0});

    Button* again = Widgets::TextButton(card, "NextLevelBtn", "再玩一轮", Theme::kButtonGreen, Theme::kWideButtonSize,
                                        {0, -100, 0});
    again->onClick.Add(panel, &ResultWinPanel::OnNextLevelBtnClicked);
    again->GetNode()->AddComponent<ClickedSound>();
    Button* menu =
        Widgets::TextButton(card, "BackMenuBtn", "返回菜单", Theme::kButtonBlue, Theme::kWideButtonSize, {0, -310, 0});
    menu->onClick.Add(panel, &ResultWinPanel::OnBackMenuBtnClicked);
    menu->GetNode()->AddComponent<ClickedSound>();
    return root;
}
}  // namespace

void RegisterResultWinPanelTemplate() { Resources::Register("Prefabs/UI/Panels/ResultWinPanel", &BuildResultWinPanel); }
