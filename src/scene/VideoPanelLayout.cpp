// Places of the replay screens' shared parts, on the 1080 x 1920 reference.
#include "scene/VideoPanelLayout.h"

#include "field/MapView.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "replay/VideoPanel.h"
#include "scene/FightPanelTemplate.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"

namespace VideoPanelLayout {

namespace {
constexpr float kCornerInset = 110;  // centre of a corner button from both edges
constexpr float kMapHeight = 1300;
constexpr float kReferenceHeight = 1920;
constexpr float kMapBottomMargin = 40;
constexpr Vec2 kAnswerCardSize{960, 200};
constexpr float kAnswerCardFromBottom = 90;

Button* CornerButton(Node* root, VideoPanel* panel, const char* name, const char* icon, float side,
                     void (VideoPanel::*handler)()) {
    Button* button = Widgets::IconButton(root, name, icon);
    auto* anchor = button->GetNode()->AddComponent<Anchor>();
    anchor->point = {side, 1.0f};
    anchor->offset = {side < 0.5f ? kCornerInset : -kCornerInset, -kCornerInset};
    Widgets::Wired(button, panel, handler);
    return button;
}
}  // namespace

std::unique_ptr<Node> Root(std::string name) { return Widgets::ScreenRoot(std::move(name)); }

void Build(Node* root, VideoPanel* panel) {
    BuildFightPanelLayout(root, panel);
    // No help line in a replay: the question takes its place.
    Text* question = panel->_HelpDescText;
    question->GetNode()->name = "QuestionText";
    question->fontSize = Theme::kBodySize;
    question->bold = true;
    question->richText = true;
    panel->_QuestionText = question;
    panel->_HelpDescText = nullptr;

    panel->_ReplayBtn = CornerButton(root, panel, "ReplayBtn", "Textures/UI/Icon_Replay", 0.0f,
                                     &VideoPanel::onReplayBtnClicked);
    CornerButton(root, panel, "CloseBtn", "Textures/UI/Icon_Close", 1.0f, &VideoPanel::OnColseBtnClicked);

    // The closing card, over the map's lower edge once a playback has ended.
    Image* card = Widgets::Card(root, "AnswerCard", kAnswerCardSize);
    auto* pin = card->GetNode()->AddComponent<Anchor>();
    pin->point = {0.5f, 0.0f};
    pin->offset = {0, kAnswerCardFromBottom + kAnswerCardSize.y / 2};
    Text* words = Widgets::Label(card->GetNode(), "AnswerCardText", "", Theme::kHeadingSize, Theme::kInk,
                                 {kAnswerCardSize.x - 80, kAnswerCardSize.y - 50});
    words->bold = true;
    words->minFontSize = Theme::kSmallSize * 0.8f;
    panel->_AnswerCardGO = card->GetNode();
    panel->_AnswerCardText = words;
    panel->_AnswerCardGO->SetActive(false);
}

void ShrinkMap(VideoPanel* panel, float scale) {
    Node* map = panel->_MapView->GetNode();
    map->SetLocalScale({scale, scale, 1.0f});
    auto* anchor = map->GetComponent<Anchor>();
    if (!anchor) return;
    // The reference screen's room above the map stays above it on a taller one
    // (a hundredth of a unit more, so that the reference keeps exactly `scale`).
    anchor->offset = {0, kMapBottomMargin};
    anchor->fitReserve = kReferenceHeight - kMapBottomMargin - kMapHeight * scale + 0.01f;
    anchor->fitMin = scale;
}

}  // namespace VideoPanelLayout
