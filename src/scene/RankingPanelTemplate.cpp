// The ranking screen's template: a full card with the title and the close
// button; the two tabs (everyone, my groups); the heading line with the arrows
// that flip through the groups; the player's own rank; twenty rows of rank,
// name and score, the player's row on a light band; the status lines that take
// the rows' place (off, offline, loading, nobody yet); the group message and
// the make and join buttons (and leave, beside them on a group's board). The
// boxes lie over the card, each as large as it: the code entry (six slots, a
// keypad of fifteen keys, five for the vowel places, delete, cancel and join);
// the player's own (the nickname, change it, delete me); the nickname picker
// (six names, more names, cancel, save); and the questions before leaving a
// group and before deleting the player.
#include <fmt/format.h>

#include "config/GroupCode.h"
#include "platform/core/Resources.h"
#include "scene/Templates.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"
#include "flow/RankNames.h"
#include "screens/RankingPanel.h"

namespace {
// Builds the ranking screen's node tree and hands the panel component pointers to the nodes it
// works with. BuildRankingPanel makes the root, the cover and the card first, then the board, and
// the boxes last, since later siblings are drawn over earlier ones. The helpers share the card
// they hang nodes on and the panel whose lists they append to, where an entry's index is also its
// place on screen. The returned root owns the whole tree, so the panel's pointers hold only as
// long as that tree lives.
constexpr Vec2 kCardSize{1010, 1800};
// Centre of the first row. Row i is centred at 330 - 46 * i, so the twentieth stands at -544 and
// ends at -567, just above the group message, which begins at -595. A larger step or more rows
// would run into it.
constexpr float kRowTop = 330;
constexpr float kRowStep = 46;
constexpr int kRows = 20;
const Color kMine = Color::Hex("#ffd36e99");

using Widgets::Wired;

// Appends the rows from the top down, so that entry i of _Rows is the row i places below the
// first. The texts start empty and the rows hidden, so an unfilled row shows nothing.
void BuildRows(Node* card, RankingPanel* panel) {
    for (int i = 0; i < kRows; ++i) {
        RankingPanel::Row row;
        row.node = Widgets::Rect(card, fmt::format("Row_{0}", i + 1), {900, kRowStep},
                                 {0, kRowTop - kRowStep * static_cast<float>(i), 0});
        // Made before the labels so that it lies behind them. It is 4 units lower than the row,
        // which leaves a gap between the bands of neighbouring rows.
        row.mine = Widgets::Block(row.node, "Mine", kMine, {900, kRowStep - 4});
        row.rank = Widgets::Label(row.node, "RankText", "", Theme::kNoteSize, Theme::kInk, {120, kRowStep},
                                  {-380, 0, 0});
        row.name = Widgets::Label(row.node, "NameText", "", Theme::kNoteSize, Theme::kInk, {520, kRowStep},
                                  {-40, 0, 0}, TextAlign::MiddleLeft);
        // With the pivot in the middle, x = -40 is the centre of the 520 units, so the name's box
        // runs from -300 to 220.
        row.name->GetNode()->pivot = {0.5f, 0.5f};
        // A row is one line high; a long name that wrapped would spill into the rows above and
        // below.
        row.name->wrap = false;
        row.sorce = Widgets::Label(row.node, "SorceText", "", Theme::kNoteSize, Theme::kInk, {200, kRowStep},
                                   {340, 0, 0}, TextAlign::MiddleRight);
        row.node->SetActive(false);
        // The list takes a copy of the struct, so its fields have to be set before this point.
        panel->_Rows.push_back(row);
    }
}

// A box over the whole card with its title and a line under it; the board below takes no tap.
Node* Box(Node* card, const std::string& name, const std::string& title, const std::string& hint) {
    Image* box = Widgets::Card(card, name, kCardSize);
    box->raycastTarget = true;
    Node* node = box->GetNode();
    Widgets::Label(node, name + "Title", title, Theme::kTitleSize, Theme::kInk, {800, 130}, {0, 720, 0})->bold = true;
    // An empty hint makes no node at all; the delete and leave boxes use this and put longer text
    // of their own in its place.
    if (!hint.empty())
        Widgets::Label(node, name + "Hint", hint, Theme::kSmallSize, Theme::kInkSoft, {900, 140}, {0, 590, 0});
    // Boxes start hidden, as each would otherwise cover the whole board from the start.
    node->SetActive(false);
    return node;
}

// The two buttons along a box's foot: back (or cancel) and go on.
void BoxFoot(Node* box, RankingPanel* panel, const char* back, const char* backCaption, void (RankingPanel::*onBack)(),
             const char* go, const char* goCaption, const char* goSprite, void (RankingPanel::*onGo)()) {
    // At 420 wide and 225 either side of the middle, the two buttons leave 30 units between them.
    Wired(Widgets::TextButton(box, back, backCaption, Theme::kButtonGray, {420, 160}, {-225, -700, 0}), panel, onBack);
    // A null `go` leaves the second button out, and the remaining arguments are then not read.
    if (go) Wired(Widgets::TextButton(box, go, goCaption, goSprite, {420, 160}, {225, -700, 0}), panel, onGo);
}

void BuildJoinBox(Node* card, RankingPanel* panel) {
    Node* join = Box(card, "JoinBox", "加入小组", "输入朋友告诉你的六个字母组号");
    panel->_JoinBox = join;
    for (size_t i = 0; i < GroupCode::kLength; ++i) {
        // Subtracting 2.5 centres six slots: the first stands at -362.5 and the last at 362.5.
        // Another code length would need another offset to stay centred.
        const Vec3 at{(static_cast<float>(i) - 2.5f) * 145, 430, 0};
        Widgets::Block(join, fmt::format("CodeSlotBox_{0}", i + 1), Theme::kWhite, {125, 150}, at);
        Text* slot = Widgets::Label(join, fmt::format("CodeSlot_{0}", i + 1), "", Theme::kHeadingSize, Theme::kInk,
                                    {125, 150}, at);
        slot->bold = true;
        // Slots are added from left to right, so the index in the list is the letter's position in
        // the code.
        panel->_CodeSlots.push_back(slot);
    }
    for (size_t k = 0; k < GroupCode::kConsonants.size(); ++k) {
        // Five keys a row, by column k % 5 and row k / 5. Key 7 is column 2 of row 1, which gives
        // x = 0 and y = 200 - 170 = 30. The cast comes before the subtraction because k is
        // unsigned: 0 - 2 would wrap round to a huge number instead of giving -2.
        const float x = (static_cast<float>(k % 5) - 2) * 185;
        const float y = 200 - static_cast<float>(k / 5) * 170;
        Button* key = Widgets::TextButton(join, fmt::format("CodeKey_{0}", k + 1), "", Theme::kButtonBlue, {170, 150},
                                          {x, y, 0});
        // The handler needs the key's index, so a lambda is used in place of Wired, and the click
        // sound is added separately. Both captures are by value: k must outlast this loop, and the
        // panel sits in the same tree as the key.
        key->onClick.Add([panel, k] { panel->OnCodeKey(k); });
        Widgets::WithClickSound(key);
        panel->_CodeKeys.push_back(key);
    }
    panel->_JoinMessageText = Widgets::Label(join, "JoinMessageText", "", Theme::kSmallSize, Theme::kInk, {900, 70},
                                             {0, -250, 0});
    // Three buttons do not fit BoxFoot's pair, so they are placed here: 280 wide and 310 apart,
    // which leaves gaps of 30.
    Wired(Widgets::TextButton(join, "CodeDeleteBtn", "删除", Theme::kButtonGray, {280, 160}, {-310, -420, 0}), panel,
          &RankingPanel::OnCodeDeleteBtnClicked);
    Wired(Widgets::TextButton(join, "CodeCancelBtn", "取消", Theme::kButtonGray, {280, 160}, {0, -420, 0}), panel,
          &RankingPanel::OnCodeCancelBtnClicked);
    Wired(Widgets::TextButton(join, "CodeJoinBtn", "加入", Theme::kButtonGreen, {280, 160}, {310, -420, 0}), panel,
          &RankingPanel::OnCodeJoinBtnClicked);
}

// Builds four boxes: the player's own, the nickname picker, and the two questions before deleting
// and leaving. The message texts start empty and sit above the foot buttons, so a message can
// appear without moving anything.
void BuildPlayerBoxes(Node* card, RankingPanel* panel) {
    Node* me = Box(card, "PlayerBox", "我的资料", "排行榜只保存你的昵称和每日挑战的成绩");
    panel->_PlayerBox = me;
    panel->_NicknameText =
        Widgets::Label(me, "NicknameText", "", Theme::kBodySize, Theme::kInk, {900, 140}, {0, 380, 0});
    panel->_NicknameText->bold = true;
    Wired(Widgets::TextButton(me, "NicknameBtn", "换个昵称", Theme::kButtonBlue, Theme::kWideButtonSize, {0, 170, 0}),
          panel, &RankingPanel::OnNicknameBtnClicked);
    Wired(Widgets::TextButton(me, "DeleteMeBtn", "删除我的排行榜数据", Theme::kButtonOrange, Theme::kWideButtonSize,
                              {0, -40, 0}),
          panel, &RankingPanel::OnDeleteMeBtnClicked);
    panel->_PlayerMessageText =
        Widgets::Label(me, "PlayerMessageText", "", Theme::kSmallSize, Theme::kInk, {900, 140}, {0, -250, 0});
    BoxFoot(me, panel, "PlayerBackBtn", "返回", &RankingPanel::OnPlayerBackBtnClicked, nullptr, nullptr, nullptr, nullptr);
    // BoxFoot puts the back button left of the middle to leave room for a second one. This box has
    // none, so the button is moved to the centre. The name looked up must match the one passed to
    // BoxFoot.
    panel->_PlayerBox->Find("PlayerBackBtn")->SetLocalPosition({0, -700, 0});

    Node* names = Box(card, "NameBox", "选一个昵称", "点一个喜欢的名字，排行榜上就显示它");
    panel->_NameBox = names;
    for (size_t i = 0; i < RankNames::kShown; ++i) {
        // Two columns at x = -225 and 225, with rows 190 apart. Name 3 is in column 1 of row 1, so
        // it stands at (225, 210). The integer division has to happen before the cast, or the
        // second name of each pair would sit half a row lower.
        const Vec3 at{(static_cast<float>(i % 2) - 0.5f) * 450, 400 - static_cast<float>(i / 2) * 190, 0};
        Button* name = Widgets::TextButton(names, fmt::format("NameBtn_{0}", i + 1), "", Theme::kButtonGray,
                                           {430, 160}, at);
        // The index is captured by value and names the button's place in _NameBtns, so the order
        // of the list and the handlers must stay the same.
        name->onClick.Add([panel, i] { panel->OnName(i); });
        Widgets::WithClickSound(name);
        panel->_NameBtns.push_back(name);
    }
    Wired(Widgets::TextButton(names, "MoreNamesBtn", "换一批", Theme::kButtonBlue, {430, 160}, {0, -190, 0}), panel,
          &RankingPanel::OnMoreNamesBtnClicked);
    panel->_NameMessageText =
        Widgets::Label(names, "NameMessageText", "", Theme::kSmallSize, Theme::kInk, {900, 140}, {0, -400, 0});
    BoxFoot(names, panel, "NameCancelBtn", "取消", &RankingPanel::OnNameCancelBtnClicked, "NameSaveBtn", "确定",
            Theme::kButtonGreen, &RankingPanel::OnNameSaveBtnClicked);

    Node* del = Box(card, "DeleteBox", "删除我的数据", "");
    panel->_DeleteBox = del;
    Widgets::Label(del, "DeleteText",
                   "排行榜服务器上你的昵称、每日成绩和小组都会删除，这台设备上还没上传的成绩也会清掉。删除后不能恢复。",
                   Theme::kBodySize, Theme::kInk, {860, 500}, {0, 300, 0});
    panel->_DeleteMessageText =
        Widgets::Label(del, "DeleteMessageText", "", Theme::kSmallSize, Theme::kInk, {900, 140}, {0, -250, 0});
    BoxFoot(del, panel, "DeleteCancelBtn", "取消", &RankingPanel::OnDeleteCancelBtnClicked, "DeleteConfirmBtn", "删除",
            Theme::kButtonOrange, &RankingPanel::OnDeleteConfirmBtnClicked);

    Node* leave = Box(card, "LeaveBox", "退出小组", "");
    panel->_LeaveBox = leave;
    panel->_LeaveText = Widgets::Label(leave, "LeaveText", "", Theme::kHeadingSize, Theme::kInk, {900, 140}, {0, 420, 0});
    panel->_LeaveText->bold = true;
    Widgets::Label(leave, "LeaveHint", "退出后就看不到这个小组的排名了；只要组里还有人，用组号还能再加入。",
                   Theme::kBodySize, Theme::kInk, {860, 400}, {0, 130, 0});
    BoxFoot(leave, panel, "LeaveCancelBtn", "取消", &RankingPanel::OnLeaveCancelBtnClicked, "LeaveConfirmBtn", "退出",
            Theme::kButtonOrange, &RankingPanel::OnLeaveConfirmBtnClicked);
}

std::unique_ptr<Node> BuildRankingPanel() {
    auto root = Widgets::ScreenRoot("RankingPanel");
    auto* panel = root->AddComponent<RankingPanel>();
    // Tapping the cover and pressing the close button run the same handler. The cover is made
    // before the card so that it lies behind it.
    Widgets::DismissCover(root.get(), "Cover", Theme::kCover)->onClick.Add(panel, &RankingPanel::OnCloseBtnClicked);
    Image* cardImage = Widgets::Card(root.get(), "Card", kCardSize);
    cardImage->raycastTarget = true;  // a tap on the card is not one beside it
    Node* card = cardImage->GetNode();
    Widgets::Label(card, "Title", "排行榜", Theme::kTitleSize, Theme::kInk, {700, 130}, {0, 790, 0})->bold = true;
    panel->_CloseBtn = Wired(Widgets::IconButton(card, "CloseBtn", "Textures/UI/Icon_Close",
                                                 {kCardSize.x * 0.5f - 40, kCardSize.y * 0.5f - 40, 0}),
                             panel, &RankingPanel::OnCloseBtnClicked);
    panel->_PlayerBtn = Wired(Widgets::TextButton(card, "PlayerBtn", "我的资料", Theme::kButtonBlue, {280, 120},
                                                  {-335, 790, 0}),
                              panel, &RankingPanel::OnPlayerBtnClicked);

    // The two tabs below are built with this same pair, everyone's with the on sprite and the
    // groups' with the off one, so the screen first looks as if everyone's board is chosen.
    panel->_OnSprite = Theme::kButtonOrange;
    panel->_OffSprite = Theme::kButtonGray;
    panel->_NameSprite = Theme::kButtonOrange;
    panel->_EveryoneBtn = Wired(Widgets::TextButton(card, "EveryoneBtn", "全部玩家", Theme::kButtonOrange, {420, 140},
                                                    {-225, 640, 0}),
                                panel, &RankingPanel::OnEveryoneBtnClicked);
    panel->_GroupsBtn = Wired(Widgets::TextButton(card, "GroupsBtn", "我的小组", Theme::kButtonGray, {420, 140},
                                                  {225, 640, 0}),
                              panel, &RankingPanel::OnGroupsBtnClicked);

    panel->_HeadText = Widgets::Label(card, "HeadText", "", Theme::kBodySize, Theme::kInk, {640, 140}, {0, 500, 0});
    panel->_HeadText->bold = true;
    // The bar shares the heading's centre. The heading spans -320 to 320, and the arrows' inner
    // edges are at -320 and 320, so they meet without overlapping. The heading is a child of the
    // card and not of the bar, so hiding the bar leaves it visible.
    Node* bar = Widgets::Rect(card, "GroupBar", {940, 140}, {0, 500, 0});
    panel->_GroupBar = bar;
    Wired(Widgets::TextButton(bar, "PrevGroupBtn", "‹", Theme::kButtonBlue, {140, 140}, {-390, 0, 0}), panel,
          &RankingPanel::OnPrevGroupBtnClicked);
    Wired(Widgets::TextButton(bar, "NextGroupBtn", "›", Theme::kButtonBlue, {140, 140}, {390, 0, 0}), panel,
          &RankingPanel::OnNextGroupBtnClicked);
    panel->_MyText = Widgets::Label(card, "MyText", "", Theme::kSmallSize, Theme::kInk, {940, 70}, {0, 400, 0});

    BuildRows(card, panel);
    // Lies within the rows' area, from 190 down to -310. Unlike the rows, it is not switched off
    // here.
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
    // The buttons are 300 wide. Two of them stand 450 apart; three need 315 between centres, which
    // leaves gaps of 15. Create and join are built at the two-button places and leave at the last
    // of the three.
    panel->_TwoButtonPlaces = {{-225, 0, 0}, {225, 0, 0}};
    panel->_ThreeButtonPlaces = {{-315, 0, 0}, {0, 0, 0}, {315, 0, 0}};
    panel->_CreateGroupBtn = Wired(Widgets::TextButton(buttons, "CreateGroupBtn", "创建小组", Theme::kButtonGreen,
                                                       {300, 150}, {-225, 0, 0}),
                                   panel, &RankingPanel::OnCreateGroupBtnClicked);
    panel->_JoinGroupBtn = Wired(Widgets::TextButton(buttons, "JoinGroupBtn", "加入小组", Theme::kButtonBlue,
                                                     {300, 150}, {225, 0, 0}),
                                 panel, &RankingPanel::OnJoinGroupBtnClicked);
    panel->_LeaveGroupBtn = Wired(Widgets::TextButton(buttons, "LeaveGroupBtn", "退出小组", Theme::kButtonGray,
                                                      {300, 150}, {315, 0, 0}),
                                  panel, &RankingPanel::OnLeaveGroupBtnClicked);
    // The boxes come last so that they are drawn over everything already on the card.
    BuildJoinBox(card, panel);
    BuildPlayerBoxes(card, panel);
    return root;
}
}  // namespace

// Registers the builder function itself, not a finished tree. The path is written out here, so it
// has to be changed by hand if the panel is ever renamed.
void RegisterRankingPanelTemplate() { Resources::Register("Prefabs/UI/Panels/RankingPanel", &BuildRankingPanel); }
