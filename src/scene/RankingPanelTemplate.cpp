// The ranking screen's template: a full card with the title and the close
// button; the two tabs (everyone, my groups); the heading line with the arrows
// that flip through the groups; the player's own rank; twenty rows of rank,
// name and score, the player's row on a light band; the status lines that take
// the rows' place (off, offline, loading, nobody yet); the group message and
// the make and join buttons. The code entry lies over the card: six slots, a
// keypad of fifteen keys (five for the vowel places), delete, cancel and join.
#include <fmt/format.h>

#include "config/GroupCode.h"
#include "platform/core/Resources.h"
#include "scene/Templates.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"
#include "effects/ClickedSound.h"
#include "screens/RankingPanel.h"

namespace {
constexpr Vec2 kCardSize{1010, 1800};
constexpr float kRowTop = 330;
constexpr float kRowStep = 46;
constexpr int kRows = 20;
const Color kMine = Color::Hex("#ffd36e99");

Button* Wired(Button* button, RankingPanel* panel, void (RankingPanel::*handler)()) {
    button->onClick.Add(panel, handler);
    button->GetNode()->AddComponent<ClickedSound>();
    return button;
}

void BuildRows(Node* card, RankingPanel* panel) {
    for (int i = 0; i < kRows; ++i) {
        RankingPanel::Row row;
        row.node = Widgets::Rect(card, fmt::format("Row_{0}", i + 1), {900, kRowStep},
                                 {0, kRowTop - kRowStep * static_cast<float>(i), 0});
        row.mine = Widgets::Block(row.node, "Mine", kMine, {900, kRowStep - 4});
        row.rank = Widgets::Label(row.node, "RankText", "", Theme::kNoteSize, Theme::kInk, {120, kRowStep},
                                  {-380, 0, 0});
        row.name = Widgets::Label(row.node, "NameText", "", Theme::kNoteSize, Theme::kInk, {520, kRowStep},
                                  {-40, 0, 0}, TextAlign::MiddleLeft);
        row.name->GetNode()->pivot = {0.5f, 0.5f};
        row.name->wrap = false;
        row.sorce = Widgets::Label(row.node, "SorceText", "", Theme::kNoteSize, Theme::kInk, {200, kRowStep},
                                   {340, 0, 0}, TextAlign::MiddleRight);
        row.node->SetActive(false);
        panel->_Rows.push_back(row);
    }
}

void BuildJoinBox(Node* card, RankingPanel* panel) {
    Image* box = Widgets::Card(card, "JoinBox", kCardSize);
    box->raycastTarget = true;  // the board below takes no tap while the code is typed
    Node* join = box->GetNode();
    panel->_JoinBox = join;
    Widgets::Label(join, "JoinTitle", "加入小组", Theme::kTitleSize, Theme::kInk, {700, 130}, {0, 720, 0})->bold = true;
    Widgets::Label(join, "JoinHint", "输入朋友告诉你的六个字母组号", Theme::kSmallSize, Theme::kInkSoft, {900, 70},
                   {0, 590, 0});
    for (size_t i = 0; i < GroupCode::kLength; ++i) {
        const Vec3 at{(static_cast<float>(i) - 2.5f) * 145, 430, 0};
        Widgets::Block(join, fmt::format("CodeSlotBox_{0}", i + 1), Theme::kWhite, {125, 150}, at);
        Text* slot = Widgets::Label(join, fmt::format("CodeSlot_{0}", i + 1), "", Theme::kHeadingSize, Theme::kInk,
                                    {125, 150}, at);
        slot->bold = true;
        panel->_CodeSlots.push_back(slot);
    }
    for (size_t k = 0; k < GroupCode::kConsonants.size(); ++k) {
        const float x = (static_cast<float>(k % 5) - 2) * 185;
        const float y = 200 - static_cast<float>(k / 5) * 170;
        Button* key = Widgets::TextButton(join, fmt::format("CodeKey_{0}", k + 1), "", Theme::kButtonBlue, {170, 150},
                                          {x, y, 0});
        key->onClick.Add([panel, k] { panel->OnCodeKey(k); });
        key->GetNode()->AddComponent<ClickedSound>();
        panel->_CodeKeys.push_back(key);
    }
    panel->_JoinMessageText = Widgets::Label(join, "JoinMessageText", "", Theme::kSmallSize, Theme::kInk, {900, 70},
                                             {0, -250, 0});
    Wired(Widgets::TextButton(join, "CodeDeleteBtn", "删除", Theme::kButtonGray, {280, 160}, {-310, -420, 0}), panel,
          &RankingPanel::OnCodeDeleteBtnClicked);
    Wired(Widgets::TextButton(join, "CodeCancelBtn", "取消", Theme::kButtonGray, {280, 160}, {0, -420, 0}), panel,
          &RankingPanel::OnCodeCancelBtnClicked);
    Wired(Widgets::TextButton(join, "CodeJoinBtn", "加入", Theme::kButtonGreen, {280, 160}, {310, -420, 0}), panel,
          &RankingPanel::OnCodeJoinBtnClicked);
    join->SetActive(false);
}

std::unique_ptr<Node> BuildRankingPanel() {
    auto root = Widgets::ScreenRoot("RankingPanel");
    auto* panel = root->AddComponent<RankingPanel>();
    Widgets::DismissCover(root.get(), "Cover", Theme::kCover)->onClick.Add(panel, &RankingPanel::OnCloseBtnClicked);
    Image* cardImage = Widgets::Card(root.get(), "Card", kCardSize);
    cardImage->raycastTarget = true;  // a tap on the card is not one beside it
    Node* card = cardImage->GetNode();
    Widgets::Label(card, "Title", "排行榜", Theme::kTitleSize, Theme::kInk, {700, 130}, {0, 790, 0})->bold = true;
    Wired(Widgets::IconButton(card, "CloseBtn", "Textures/UI/Icon_Close",
                              {kCardSize.x * 0.5f - 40, kCardSize.y * 0.5f - 40, 0}),
          panel, &RankingPanel::OnCloseBtnClicked);

    panel->_OnSprite = Theme::kButtonOrange;
    panel->_OffSprite = Theme::kButtonGray;
    panel->_EveryoneBtn = Wired(Widgets::TextButton(card, "EveryoneBtn", "全部玩家", Theme::kButtonOrange, {420, 140},
                                                    {-225, 640, 0}),
                                panel, &RankingPanel::OnEveryoneBtnClicked);
    panel->_GroupsBtn = Wired(Widgets::TextButton(card, "GroupsBtn", "我的小组", Theme::kButtonGray, {420, 140},
                                                  {225, 640, 0}),
                              panel, &RankingPanel::OnGroupsBtnClicked);

    panel->_HeadText = Widgets::Label(card, "HeadText", "", Theme::kBodySize, Theme::kInk, {640, 140}, {0, 500, 0});
    panel->_HeadText->bold = true;
    Node* bar = Widgets::Rect(card, "GroupBar", {940, 140}, {0, 500, 0});
    panel->_GroupBar = bar;
    Wired(Widgets::TextButton(bar, "PrevGroupBtn", "‹", Theme::kButtonBlue, {140, 140}, {-390, 0, 0}), panel,
          &RankingPanel::OnPrevGroupBtnClicked);
    Wired(Widgets::TextButton(bar, "NextGroupBtn", "›", Theme::kButtonBlue, {140, 140}, {390, 0, 0}), panel,
          &RankingPanel::OnNextGroupBtnClicked);
    panel->_MyText = Widgets::Label(card, "MyText", "", Theme::kSmallSize, Theme::kInk, {940, 70}, {0, 400, 0});

    BuildRows(card, panel);
    Node* status = Widgets::Rect(card, "Status", {940, 500}, {0, -60, 0});
    panel->_StatusNode = status;
    Widgets::Picture(status, "Star", "Textures/UI/Star", {200, 200}, {0, 170, 0});
    panel->_StatusText = Widgets::Label(status, "StatusText", "", Theme::kHeadingSize, Theme::kInk, {900, 110}, {0, 0, 0});
    panel->_StatusHint = Widgets::Label(status, "StatusHint", "", Theme::kSmallSize, Theme::kInkSoft, {900, 140},
                                        {0, -120, 0});

    panel->_GroupMessageText = Widgets::Label(card, "GroupMessageText", "", Theme::kSmallSize, Theme::kInk, {940, 70},
                                              {0, -630, 0});
    Node* buttons = Widgets::Rect(card, "GroupButtons", {940, 160}, {0, -770, 0});
    panel->_GroupButtons = buttons;
    Wired(Widgets::TextButton(buttons, "CreateGroupBtn", "创建小组", Theme::kButtonGreen, {420, 150}, {-225, 0, 0}),
          panel, &RankingPanel::OnCreateGroupBtnClicked);
    Wired(Widgets::TextButton(buttons, "JoinGroupBtn", "加入小组", Theme::kButtonBlue, {420, 150}, {225, 0, 0}), panel,
          &RankingPanel::OnJoinGroupBtnClicked);
    BuildJoinBox(card, panel);
    return root;
}
}  // namespace

void RegisterRankingPanelTemplate() { Resources::Register("Prefabs/UI/Panels/RankingPanel", &BuildRankingPanel); }
