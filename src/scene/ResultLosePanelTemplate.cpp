// The loss screen's template: a dimmed cover and a card with the title, the
// lost level's band, the fall-back shown as "Level 7 → Level 1", and four
// thumb-sized buttons: revive, play again, watch the replay, back to the menu.
#include "platform/core/Resources.h"
#include "platform/ui/Anchor.h"
#include "scene/Templates.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"
#include "screens/ClickedSound.h"
#include "screens/ResultLosePanel.h"
#include "screens/ToLevelView.h"

namespace {
Button* ChoiceButton(Node* card, ResultLosePanel* panel, const char* name, const char* caption, const char* sprite,
                     float y, void (ResultLosePanel::*handler)(), const char* icon = nullptr) {
    Button* button = Widgets::TextButton(card, name, caption, sprite, Theme::kWideButtonSize, {0, y, 0});
    if (icon) Widgets::Picture(button->GetNode(), "Icon", icon, {90, 90}, {-280, 8, 0});
    button->onClick.Add(panel, handler);
    button->GetNode()->AddComponent<ClickedSound>();
    return button;
}

ToLevelView* BuildToLevelView(Node* card) {
    Node* node = Widgets::Rect(card, "ToLevelView", {820, 110}, {0, 280, 0});
    auto* view = node->AddComponent<ToLevelView>();
    view->_CurLevelText = Widgets::Label(node, "CurLevelText", "", 64, Theme::kInk, {300, 100}, {-250, 0, 0});
    view->_ArrowGO = Widgets::Label(node, "Arrow", "→", 72, Theme::kOrange, {140, 100})->GetNode();
    view->_ToLevelText = Widgets::Label(node, "ToLevelText", "", 64, Theme::kInk, {300, 100}, {250, 0, 0});
    return view;
}

std::unique_ptr<Node> BuildResultLosePanel() {
    auto root = Widgets::ScreenRoot("ResultLosePanel");
    auto* panel = root->AddComponent<ResultLosePanel>();
    Widgets::Cover(root.get(), "Cover", Theme::kCover);

    Node* card = Widgets::Card(root.get(), "Card", {920, 1440}, {0, -60, 0})->GetNode();
    Widgets::Picture(card, "Wrong", "Textures/UI/Wrong", {180, 180}, {0, 700, 0});
    Widgets::Label(card, "Title", "挑战失败", Theme::kTitleSize, Theme::kInk, {820, 130}, {0, 520, 0})->bold = true;
    panel->_LoseText = Widgets::Label(card, "LoseText", "", Theme::kBodySize, Theme::kInkSoft, {820, 90}, {0, 400, 0});
    panel->_ToLevelView = BuildToLevelView(card);

    using P = ResultLosePanel;
    panel->_ReviveBtn =
        ChoiceButton(card, panel, "ReviveBtn", "复活再战", Theme::kButtonGreen, 110, &P::OnReviveBtnClicked);
    ChoiceButton(card, panel, "PlayNextBtn", "重新开始", Theme::kButtonOrange, -100, &P::OnPlayNextBtnClicked,
                 "Textures/UI/Icon_Replay");
    ChoiceButton(card, panel, "VideoBtn", "观看回放", Theme::kButtonBlue, -310, &P::OnVideoBtnClicked,
                 "Textures/UI/Icon_Video");
    ChoiceButton(card, panel, "BackMenuBtn", "返回菜单", Theme::kButtonGray, -520, &P::OnBackMenuBtnClicked);
    return root;
}
}  // namespace

void RegisterResultLosePanelTemplate() {
    Resources::Register("Prefabs/UI/Panels/ResultLosePanel", &BuildResultLosePanel);
}
