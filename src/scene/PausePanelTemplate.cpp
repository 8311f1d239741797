// The pause card's template: an opaque cover over everything (the map is not to
// be studied while the clock stands still) and a card with the title, a line
// saying that time is stopped, and the continue (also Escape) and back-to-menu
// buttons, one above the other.
#include "platform/core/Resources.h"
#include "scene/Templates.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"
#include "screens/PausePanel.h"
#include "panels/UIManager.h"

namespace {
std::unique_ptr<Node> BuildPausePanel() {
    auto root = Widgets::ScreenRoot(PausePanel::PanelName());
    auto* panel = root->AddComponent<PausePanel>();
    Widgets::Cover(root.get(), "Cover", Theme::kResultCover);

    Node* card = Widgets::Card(root.get(), "Card", {860, 900})->GetNode();
    Widgets::Picture(card, "Icon", "Textures/UI/Icon_Pause", {150, 150}, {0, 330, 0})->color = Theme::kOrangeText;
    Widgets::Label(card, "Title", "已暂停", Theme::kTitleSize, Theme::kInk, {760, 130}, {0, 180, 0})->bold = true;
    Widgets::Label(card, "Hint", "计时已停止，回来后接着玩", Theme::kSmallSize, Theme::kInkSoft, {760, 100},
                   {0, 60, 0});

    Button* resume =
        Widgets::TextButton(card, "ResumeBtn", "继续", Theme::kButtonGreen, Theme::kWideButtonSize, {0, -110, 0});
    Widgets::Wired(resume, panel, &PausePanel::OnResumeBtnClicked);
    Widgets::Shortcut(resume, Key::Escape);

    Button* menu =
        Widgets::TextButton(card, "BackMenuBtn", "返回菜单", Theme::kButtonBlue, Theme::kWideButtonSize, {0, -310, 0});
    Widgets::Wired(menu, panel, &PausePanel::OnBackMenuBtnClicked);
    return root;
}
}  // namespace

void RegisterPausePanelTemplate() {
    Resources::Register(std::string(EasyUIManager::UIManager::kPanelPrefix) + PausePanel::PanelName(),
                        &BuildPausePanel);
}
