// The store login screen's template: a dimmed cover that holds the game back
// while it is up, and a card with the title, a line on why to log in, the
// status line and the login button.
#include "platform/core/Resources.h"
#include "scene/Templates.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"
#include "screens/TapTapLoginPanel.h"

namespace {
std::unique_ptr<Node> BuildTapTapLoginPanel() {
    auto root = Widgets::ScreenRoot("TapTapLoginPanel");
    auto* panel = root->AddComponent<TapTapLoginPanel>();
    Widgets::Cover(root.get(), "Cover", Theme::kCover);

    Node* card = Widgets::Card(root.get(), "Card", {900, 860})->GetNode();
    Widgets::Label(card, "Title", "TapTap 登录", Theme::kTitleSize, Theme::kInk, {760, 130}, {0, 300, 0})->bold = true;
    Widgets::Label(card, "Desc", "登录 TapTap 账号并通过防沉迷认证后即可开始游戏", Theme::kSmallSize, Theme::kInkSoft,
                   {760, 140}, {0, 150, 0});
    panel->_StatusText =
        Widgets::Label(card, "StatusText", "", Theme::kBodySize * 0.9f, Theme::kInk, {780, 150}, {0, -10, 0});

    Button* login =
        Widgets::TextButton(card, "LoginBtn", "TapTap 登录", Theme::kButtonBlue, Theme::kWideButtonSize, {0, -240, 0});
    Widgets::Wired(login, panel, &TapTapLoginPanel::OnLoginBtnClecked);
    panel->_LoginBtn = login;
    return root;
}
}  // namespace

void RegisterTapTapLoginPanelTemplate() {
    Resources::Register("Prefabs/UI/Panels/TapTapLoginPanel", &BuildTapTapLoginPanel);
}
