// The daily result screen's template: an opaque cover (nothing of the answer
// screen below shows round the card) and a card with the day,
// the score, the big row of marks, the day's best, the rank line, the share text in a light
// box with the copy hint, the toast that answers each copy, and the copy and
// back-to-menu buttons.
#include <fmt/format.h>

#include "platform/core/Resources.h"
#include "scene/Templates.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"
#include "screens/DailyResultPanel.h"

namespace {
std::unique_ptr<Node> BuildDailyResultPanel() {
    auto root = Widgets::ScreenRoot("DailyResultPanel");
    auto* panel = root->AddComponent<DailyResultPanel>();
    Widgets::Cover(root.get(), "Cover", Theme::kResultCover);

    Node* card = Widgets::Card(root.get(), "Card", {940, 1500})->GetNode();
    Widgets::Picture(card, "Star", "Textures/UI/Star", {180, 180}, {0, 700, 0});
    panel->_TitleText = Widgets::Label(card, "TitleText", "", Theme::kTitleSize * 0.9f, Theme::kInk, {860, 130},
                                       {0, 540, 0});
    panel->_TitleText->bold = true;
    panel->_SorceText = Widgets::Label(card, "SorceText", "", Theme::kHeadingSize, Theme::kInk, {800, 100}, {0, 410, 0});
    Node* marks = Widgets::Rect(card, "Marks", {860, 150}, {0, 270, 0});
    for (size_t i = 0; i < panel->_MarkImages.size(); ++i)
        panel->_MarkImages[i] = Widgets::Picture(marks, fmt::format("Mark_{0}", i), "Textures/UI/Wrong", {130, 130},
                                                 {(static_cast<float>(i) - 2) * 160, 0, 0});
    panel->_RightSprite = "Textures/UI/Right";
    panel->_WrongSprite = "Textures/UI/Wrong";
    panel->_BestText =
        Widgets::Label(card, "BestText", "", Theme::kBodySize, Theme::kInkSoft, {800, 80}, {0, 150, 0});

    panel->_RankText =
        Widgets::Label(card, "RankText", "", Theme::kSmallSize, Theme::kOrangeText, {860, 70}, {0, 85, 0});

    Node* box = Widgets::Block(card, "ShareBox", Theme::kWhite.WithAlpha(200), {820, 290}, {0, -95, 0})->GetNode();
    panel->_ShareText =
        Widgets::Label(box, "ShareText", "", Theme::kSmallSize, Theme::kInk, {780, 270}, {}, TextAlign::MiddleCenter);
    panel->_CopyHintText =
        Widgets::Label(card, "CopyHintText", "", Theme::kSmallSize * 0.85f, Theme::kInkSoft, {820, 70}, {0, -270, 0});

    // Over the share text, for a moment after each copy.
    Node* toast = Widgets::Sliced(card, "CopiedToast", "Textures/UI/Pill", {460, 140}, {0, -60, 0}, 50)->GetNode();
    toast->GetComponent<Image>()->color = Theme::kInk.WithAlpha(235);
    panel->_CopiedText = Widgets::Label(toast, "CopiedText", "", Theme::kBodySize, Theme::kWhite, {420, 110}, {0, 4, 0});
    panel->_CopiedText->bold = true;
    panel->_CopiedToast = toast;
    toast->SetActive(false);

    Button* copy =
        Widgets::TextButton(card, "CopyBtn", "复制分享", Theme::kButtonBlue, Theme::kWideButtonSize, {0, -410, 0});
    Widgets::Wired(copy, panel, &DailyResultPanel::OnCopyBtnClicked);
    Button* back =
        Widgets::TextButton(card, "BackMenuBtn", "返回菜单", Theme::kButtonGray, Theme::kWideButtonSize, {0, -600, 0});
    Widgets::Wired(back, panel, &DailyResultPanel::OnBackMenuBtnClicked);
    return root;
}
}  // namespace

void RegisterDailyResultPanelTemplate() {
    Resources::Register("Prefabs/UI/Panels/DailyResultPanel", &BuildDailyResultPanel);
}
