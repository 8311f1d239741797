// The loss screen's template: a dark cover and a card with the title, why the
// level was lost, the right answer, the lost level's band, the fall-back shown as
// "Level 7 → Level 1", and a two-by-two grid of thumb-sized buttons (revive, play
// again, watch the replay, back to the menu). The grid lies wholly above the
// answer screens' options (which start 135 units below the middle), so a tap
// meant for an option that lands late never meets a button; the buttons keep
// their places when the revive button is hidden, a line saying so in its place.
// A clear cover over everything takes the first taps.
#include "platform/core/Resources.h"
#include "platform/ui/Anchor.h"
#include "scene/Templates.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"
#include "screens/ResultLosePanel.h"
#include "screens/ToLevelView.h"

namespace {
// Button grid, on the 1080 x 1920 reference with the origin in the middle.
constexpr Vec2 kButtonSize{460, 150};
constexpr float kColumnX = 245;
constexpr float kTopRowY = 160;
constexpr float kBottomRowY = -20;  // its lower edge 95 below the middle, 40 above the highest option
constexpr Vec2 kCardSize{1000, 890};
constexpr float kCardY = 315;  // from 130 below the middle up to 760, under the score header

Button* ChoiceButton(Node* card, ResultLosePanel* panel, const char* name, const char* caption, const char* sprite,
                     Vec3 at, void (ResultLosePanel::*handler)(), const char* icon = nullptr) {
    Button* button = Widgets::TextButton(card, name, caption, sprite, kButtonSize, at);
    if (icon) Widgets::Picture(button->GetNode(), "Icon", icon, {80, 80}, {-kButtonSize.x / 2 + 60, 6, 0});
    Widgets::Wired(button, panel, handler);
    return button;
}

ToLevelView* BuildToLevelView(Node* card, float y) {
    Node* node = Widgets::Rect(card, "ToLevelView", {820, 100}, {0, y, 0});
    auto* view = node->AddComponent<ToLevelView>();
    view->_CurLevelText = Widgets::Label(node, "CurLevelText", "", 60, Theme::kInk, {300, 90}, {-250, 0, 0});
    // Bold, so that it counts as large text and its orange reads at 3:1 on the card.
    Text* arrow = Widgets::Label(node, "Arrow", "→", 68, Theme::kOrangeText, {140, 90});
    arrow->bold = true;
    view->_ArrowGO = arrow->GetNode();
    view->_ToLevelText = Widgets::Label(node, "ToLevelText", "", 60, Theme::kInk, {300, 90}, {250, 0, 0});
    return view;
}

std::unique_ptr<Node> BuildResultLosePanel() {
    auto root = Widgets::ScreenRoot("ResultLosePanel");
    auto* panel = root->AddComponent<ResultLosePanel>();
    Widgets::Cover(root.get(), "Cover", Theme::kResultCover);

    Node* card = Widgets::Card(root.get(), "Card", kCardSize, {0, kCardY, 0})->GetNode();
    panel->_Card = card;
    // Texts top down, in card units (the card's middle is kCardY above the screen's).
    auto at = [](float screenY) { return Vec3{0, screenY - kCardY, 0}; };
    Widgets::Picture(card, "Wrong", "Textures/UI/Wrong", {96, 96}, at(680) + Vec3{-250, 0, 0});
    Widgets::Label(card, "Title", "挑战失败", Theme::kTitleSize, Theme::kInk, {520, 120}, at(680))->bold = true;
    Text* reason = Widgets::Label(card, "ReasonText", "", Theme::kHeadingSize, Theme::kAlert, {900, 90}, at(575));
    reason->bold = true;
    panel->_ReasonText = reason;
    Text* answer = Widgets::Label(card, "AnswerText", "", Theme::kBodySize, Theme::kInk, {900, 80}, at(488));
    answer->bold = true;
    answer->minFontSize = Theme::kSmallSize * 0.8f;
    panel->_AnswerText = answer;
    panel->_LoseText = Widgets::Label(card, "LoseText", "", Theme::kSmallSize, Theme::kInkSoft, {900, 70}, at(410));
    panel->_ToLevelView = BuildToLevelView(card, at(330).y);

    using P = ResultLosePanel;
    const Vec3 topLeft = at(kTopRowY) + Vec3{-kColumnX, 0, 0};
    panel->_ReviveBtn = ChoiceButton(card, panel, "ReviveBtn", "复活再战", Theme::kButtonGreen, topLeft, &P::OnReviveBtnClicked);
    Text* used = Widgets::Label(card, "ReviveUsed", "本轮复活已用", Theme::kSmallSize, Theme::kInkSoft, kButtonSize, topLeft);
    panel->_ReviveUsedGO = used->GetNode();
    panel->_ReviveUsedGO->SetActive(false);
    ChoiceButton(card, panel, "PlayNextBtn", "重新开始", Theme::kButtonOrange, at(kTopRowY) + Vec3{kColumnX, 0, 0},
                 &P::OnPlayNextBtnClicked, "Textures/UI/Icon_Replay");
    ChoiceButton(card, panel, "VideoBtn", "观看回放", Theme::kButtonBlue, at(kBottomRowY) + Vec3{-kColumnX, 0, 0},
                 &P::OnVideoBtnClicked, "Textures/UI/Icon_Video");
    ChoiceButton(card, panel, "BackMenuBtn", "返回菜单", Theme::kButtonGray, at(kBottomRowY) + Vec3{kColumnX, 0, 0},
                 &P::OnBackMenuBtnClicked);

    // Over everything: the taps of the screen's first moments land here and do nothing.
    panel->_InputGuard = Widgets::Cover(root.get(), ResultLosePanel::kInputGuardName, Theme::kClear)->GetNode();
    return root;
}
}  // namespace

void RegisterResultLosePanelTemplate() {
    Resources::Register("Prefabs/UI/Panels/ResultLosePanel", &BuildResultLosePanel);
}
