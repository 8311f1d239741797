// The final screen's template: a dark cover and a card crowned with stars, with
// the title, a line of praise, the run's score with a "new best" badge, the best
// score, and the play-again and back-to-menu buttons.
#include "platform/core/Resources.h"
#include "platform/ui/Anchor.h"
#include "scene/Templates.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"
#include "screens/ResultWinPanel.h"

namespace {
// Builds the node tree of the final screen and hands its ownership to the caller through the
// returned root. The panel component is added first, because the labels and the badge are then
// stored in its fields as raw pointers and both buttons are wired to its handlers. Those pointers
// stay valid only while the root's tree lives. The registration function passes on the builder's
// address, so registering builds nothing by itself.
std::unique_ptr<Node> BuildResultWinPanel() {
    auto root = Widgets::ScreenRoot("ResultWinPanel");
    auto* panel = root->AddComponent<ResultWinPanel>();
    Widgets::Cover(root.get(), "Cover", Theme::kResultCover);

    Node* card = Widgets::Card(root.get(), "Card", {920, 1240}, {0, -40, 0})->GetNode();

    // The card's top edge is at 620 in its own units (half of 1240), so the stars straddle it. The
    // side stars come first so that the larger middle one is drawn over their inner edges.
    Widgets::Picture(card, "StarLeft", "Textures/UI/Star", {170, 170}, {-210, 600, 0})->GetNode()->SetLocalRotation(15);
    Widgets::Picture(card, "StarRight", "Textures/UI/Star", {170, 170}, {210, 600, 0})->GetNode()->SetLocalRotation(-15);
    Widgets::Picture(card, "Star", "Textures/UI/Star", {240, 240}, {0, 640, 0});
    Widgets::Label(card, "Title", "全部通关！", Theme::kTitleSize, Theme::kInk, {820, 130}, {0, 410, 0})->bold = true;
    Widgets::Label(card, "Praise", "太厉害了，每一关都难不倒你！", Theme::kBodySize, Theme::kInkSoft, {800, 90},
                   {0, 300, 0});

    Text* score = Widgets::Label(card, "SorceText", "得分：0", Theme::kTitleSize, Theme::kOrangeText, {560, 130}, {-90, 170, 0});
    score->bold = true;
    panel->_SorceText = score;
    // The score label spans x from -370 to 190, and the untilted badge starts at 190, so widening
    // either makes them overlap. The badge's text is its child and tilts with it.
    Node* badge = Widgets::Block(card, "NewMaxSorce", Theme::kAlert, {200, 80}, {290, 175, 0})->GetNode();
    badge->SetLocalRotation(8);
    Widgets::Label(badge, "Text", "新纪录！", Theme::kSmallSize, Theme::kWhite, {190, 70})->bold = true;
    panel->_NewMaxSorceGO = badge;
    panel->_MaxSorceText =
        Widgets::Label(card, "MaxSorceText", "最高分：0", Theme::kBodySize, Theme::kInk, {800, 80}, {0, 55, 0});

    Button* again = Widgets::TextButton(card, "NextLevelBtn", "再玩一轮", Theme::kButtonGreen, Theme::kWideButtonSize,
                                        {0, -160, 0});
    Widgets::Wired(again, panel, &ResultWinPanel::OnNextLevelBtnClicked);
    Button* menu =
        Widgets::TextButton(card, "BackMenuBtn", "返回菜单", Theme::kButtonBlue, Theme::kWideButtonSize, {0, -370, 0});
    Widgets::Wired(menu, panel, &ResultWinPanel::OnBackMenuBtnClicked);
    return root;
}
}  // namespace

void RegisterResultWinPanelTemplate() { Resources::Register("Prefabs/UI/Panels/ResultWinPanel", &BuildResultWinPanel); }
