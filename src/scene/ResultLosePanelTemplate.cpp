// The loss screen's template: a dark cover and a card with the title, why the
// level was lost, the lost level's band, the fall-back shown as "Level 7 →
// Level 1", and a column of thumb-sized buttons (revive, play again, watch the
// replay, back to the menu) that closes up when the revive button is hidden.
#include "platform/core/Resources.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/ColumnLayout.h"
#include "scene/Templates.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"
#include "screens/ClickedSound.h"
#include "screens/ResultLosePanel.h"
#include "screens/ToLevelView.h"

namespace {
constexpr float kButtonGap = 40;

Button* ChoiceButton(Node* column, ResultLosePanel* panel, const char* name, const char* caption, const char* sprite,
                     void (ResultLosePanel::*handler)(), const char* icon = nullptr) {
    Button* button = Widgets::TextButton(column, name, caption, sprite, Theme::kWideButtonSize);
    if (icon) Widgets::Picture(button->GetNode(), "Icon", icon, {90, 90}, {-280, 8, 0});
    button->onClick.Add(panel, handler);
    button->GetNode()->AddComponent<ClickedSound>();
    return button;
}

ToLevelView* BuildToLevelView(Node* card) {
    Node* node = Widgets::Rect(card, "ToLevelView", {820, 110}, {0, 215, 0});
    auto* view = node->AddComponent<ToLevelView>();
    view->_CurLevelText = Widgets::Label(node, "CurLevelText", "", 64, Theme::kInk, {300, 100}, {-250, 0, 0});
    view->_ArrowGO = Widgets::Label(node, "Arrow", "→", 72, Theme::kOrangeText, {140, 100})->GetNode();
    view->_ToLevelText = Widgets::Label(node, "ToLevelText", "", 64, Theme::kInk, {300, 100}, {250, 0, 0});
    return view;
}

std::unique_ptr<Node> BuildResultLosePanel() {
    auto root = Widgets::ScreenRoot("ResultLosePanel");
    auto* panel = root->AddComponent<ResultLosePanel>();
    Widgets::Cover(root.get(), "Cover", Theme::kResultCover);

    Node* card = Widgets::Card(root.get(), "Card", {920, 1440}, {0, -60, 0})->GetNode();
    Widgets::Picture(card, "Wrong", "Textures/UI/Wrong", {180, 180}, {0, 700, 0});
    Widgets::Label(card, "Title", "挑战失败", Theme::kTitleSize, Theme::kInk, {820, 130}, {0, 520, 0})->bold = true;
    Text* reason = Widgets::Label(card, "ReasonText", "", Theme::kHeadingSize, Theme::kAlert, {820, 100}, {0, 410, 0});
    reason->bold = true;
    panel->_ReasonText = reason;
    panel->_LoseText = Widgets::Label(card, "LoseText", "", Theme::kBodySize, Theme::kInkSoft, {820, 80}, {0, 315, 0});
    panel->_ToLevelView = BuildToLevelView(card);

    Node* column = Widgets::Rect(card, "Buttons", {Theme::kWideButtonSize.x, 800}, {0, -270, 0});
    auto* layout = column->AddComponent<ColumnLayout>();
    layout->spacing = kButtonGap;
    panel->_ButtonColumn = layout;
    using P = ResultLosePanel;
    panel->_ReviveBtn = ChoiceButton(column, panel, "ReviveBtn", "复活再战", Theme::kButtonGreen, &P::OnReviveBtnClicked);
    ChoiceButton(column, panel, "PlayNextBtn", "重新开始", Theme::kButtonOrange, &P::OnPlayNextBtnClicked,
                 "Textures/UI/Icon_Replay");
    ChoiceButton(column, panel, "VideoBtn", "观看回放", Theme::kButtonBlue, &P::OnVideoBtnClicked,
                 "Textures/UI/Icon_Video");
    ChoiceButton(column, panel, "BackMenuBtn", "返回菜单", Theme::kButtonGray, &P::OnBackMenuBtnClicked);
    layout->Apply();
    return root;
}
}  // namespace

void RegisterResultLosePanelTemplate() {
    Resources::Register("Prefabs/UI/Panels/ResultLosePanel", &BuildResultLosePanel);
}
