// Sizes and places of the answer screens' shared parts, on the 1080 x 1920
// reference: the top 200 units stay clear for the score header. The question
// card hangs from just below the header on every screen shape, so that the play
// screen's level and help lines, which hang from the top too, lie wholly behind it.
#include "scene/AnswerPanelLayout.h"

#include "answer/AnswerButtonView.h"
#include "answer/CountDownLine.h"
#include "answer/QuestionAnswerPanel.h"
#include "effects/ClickedSound.h"
#include "platform/ui/Anchor.h"
#include "scene/FightPanelTemplate.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"
#include "screens/PausePanel.h"

namespace AnswerPanelLayout {

namespace {
constexpr Vec2 kCardSize{960, 820};
constexpr float kCardFromTop = 200;
constexpr float kCardBorder = 60;
constexpr float kBarWidth = 760;
constexpr float kBarHeight = 48;
constexpr float kBarBorder = 24;
constexpr float kMarkSize = 110;

void BuildCountDown(Node* card, QuestionAnswerPanel* panel) {
    Node* node = Widgets::Rect(card, "CountDownLine", {840, 220}, {0, -250, 0});
    auto* line = node->AddComponent<CountDownLine>();
    line->_CountDownText =
        Widgets::Label(node, "CountDownText", "", Theme::kTitleSize, Theme::kOrangeText, {420, 120}, {0, 50, 0});
    line->_CountDownText->bold = true;

    Node* bar =
        Widgets::Sliced(node, "Bar", "Textures/UI/ProgressBar_Bg", {kBarWidth, kBarHeight}, {0, -55, 0}, kBarBorder)->GetNode();
    // The fill shrinks toward its left end, and the fire burns down to the bar's start.
    Node* fill =
        Widgets::Sliced(bar, "Fill", "Textures/UI/ProgressBar_Fill", {kBarWidth, kBarHeight}, {-kBarWidth / 2, 0, 0}, kBarBorder)
            ->GetNode();
    fill->pivot = {0, 0.5f};
    line->_Pro = fill;
    line->_FireTarget = Widgets::Rect(bar, "FireTarget", {10, 10}, {-kBarWidth / 2, 24, 0});
    line->_Fire = Widgets::Picture(bar, "Fire", "Textures/UI/Fire", {110, 110}, {kBarWidth / 2, 24, 0})->GetNode();

    panel->_CountDownLine = line;
    panel->_CountDownText = line->_CountDownText;
}

void AddMarks(AnswerButtonView* view, Vec2 size) {
    const Vec3 corner{size.x / 2 - kMarkSize / 3, size.y / 2 - kMarkSize / 3, 0};
    view->_RightImage = Widgets::Picture(view->GetNode(), "Right", "Textures/UI/Right", {kMarkSize, kMarkSize}, corner);
    view->_WrongImage = Widgets::Picture(view->GetNode(), "Wrong", "Textures/UI/Wrong", {kMarkSize, kMarkSize}, corner);
    view->_RightImage->GetNode()->SetActive(false);
    view->_WrongImage->GetNode()->SetActive(false);
}
}  // namespace

std::unique_ptr<Node> Root(std::string name) { return Widgets::ScreenRoot(std::move(name)); }

void BuildCard(Node* root, QuestionAnswerPanel* panel) {
    // Dims the play field and keeps its taps from reaching it.
    Widgets::Cover(root, "Back", Theme::kCover);
    Node* card = Widgets::Card(root, "Card", kCardSize, {}, kCardBorder)->GetNode();
    auto* pin = card->AddComponent<Anchor>();
    pin->point = {0.5f, 1.0f};
    pin->offset = {0, -(kCardFromTop + kCardSize.y / 2)};
    Widgets::Label(card, "Title", "请回答", Theme::kSmallSize, Theme::kInkSoft, {800, 70}, {0, 340, 0});
    panel->_QuestionText =
        Widgets::Label(card, "QuestionText", "", Theme::kHeadingSize, Theme::kInk, {840, 400}, {0, 100, 0});
    panel->_QuestionText->bold = true;
    BuildCountDown(card, panel);

    // Over the card's title once the answer is right: a green pill saying so.
    Image* burst = Widgets::Sliced(card, "RightBurst", Theme::kButtonGreen, {560, 160}, {0, 330, 0}, Theme::kButtonBorder);
    burst->raycastTarget = false;
    Widgets::Label(burst->GetNode(), "Text", "答对了！", Theme::kHeadingSize, Theme::kWhite, {520, 120}, {0, 8, 0})->bold = true;
    panel->_RightBurstGO = burst->GetNode();
    panel->_RightBurstGO->SetActive(false);
    // Between the countdown bar and the card's drawn lower edge (its sprite's shadow lies below that).
    Text* hint = Widgets::Label(card, "SkipHint", "点击跳过", Theme::kSmallSize, Theme::kInkSoft, {600, 60}, {0, -360, 0});
    panel->_SkipHintGO = hint->GetNode();
    panel->_SkipHintGO->SetActive(false);

    // Over the play screen's own, which the back covers; the input mask covers it once the answer is given.
    BuildPauseButton(root)->onClick.Add([] { PausePanel::PauseGame(); });
}

AnswerButtonView* OptionButton(Node* parent, std::string name, const char* sprite, Vec2 size, Vec3 position,
                               float fontSize) {
    Button* button = Widgets::TextButton(parent, std::move(name), "", sprite, size, position);
    Node* node = button->GetNode();
    auto* view = node->AddComponent<AnswerButtonView>();
    view->_Text = node->Find("Text")->GetComponent<Text>();
    view->_Text->fontSize = fontSize;
    view->_Text->minFontSize = fontSize * 0.6f;
    view->_Text->bold = true;
    node->AddComponent<ClickedSound>();
    AddMarks(view, size);
    return view;
}

AnswerButtonView* PictureOptionButton(Node* parent, std::string name, const char* sprite, Vec2 size, Vec3 position,
                                      float pictureSize, float fontSize) {
    AnswerButtonView* view = OptionButton(parent, std::move(name), sprite, size, position, fontSize);
    Node* node = view->GetNode();
    // The caption goes under the picture; the picture sits in an empty slot frame,
    // which alone stays for an option without a picture.
    Node* caption = view->_Text->GetNode();
    caption->size = {size.x - 40, fontSize * 1.4f};
    caption->SetLocalPosition({0, -size.y / 2 + fontSize * 0.95f, 0});
    const Vec3 centre{0, fontSize * 0.55f, 0};
    Node* slot = Widgets::Picture(node, "Slot", "Textures/UI/Slot", {pictureSize, pictureSize}, centre)->GetNode();
    view->_Icon = Widgets::Picture(node, "Icon", "", {pictureSize * 0.9f, pictureSize * 0.9f}, centre);
    // Marks stay drawn above the picture.
    slot->SetSiblingIndex(0);
    view->_Icon->GetNode()->SetSiblingIndex(1);
    return view;
}

void BuildMask(Node* root, QuestionAnswerPanel* panel) {
    panel->_MaskImage = Widgets::Cover(root, "MaskImage", Theme::kClear);
    // A tap anywhere once the answer is given: it ends a running score count-up.
    auto* tap = panel->_MaskImage->GetNode()->AddComponent<Button>();
    tap->targetGraphic = panel->_MaskImage;
    tap->onClick.Add(panel, &QuestionAnswerPanel::OnMaskImageClicked);
}

}  // namespace AnswerPanelLayout
