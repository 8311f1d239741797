// Filling the ranking screen from the ranking client, and the code entry.
#include "screens/RankingPanel.h"

#include <fmt/format.h>

#include "config/GroupCode.h"
#include "flow/GameManager.h"
#include "flow/RankClient.h"
#include "flow/RankNames.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// Draws the whole screen from two sources: the ranking client's data and a little local state,
// namely the view, the chosen tab, the group index, the typed code and the drawn names. Handlers
// change that state or send the client a request, then redraw. Open switches between the board and
// the boxes over it and ends in Show, which also refreshes the code entry and the player views.
// Changes that arrive from the client are drawn in Update through a dirty flag. OnEnter subscribes
// to the client and OnExit unsubscribes.
void SetText(Text* text, const std::string& value) {
    if (text) text->text = value;
}

void SetActive(Node* node, bool active) {
    if (node) node->SetActive(active);
}

void SetTab(Button* tab, bool on, const std::string& onSprite, const std::string& offSprite) {
    if (!tab) return;
    // The sprite is the only thing that marks a tab as chosen; a button without an image is left
    // alone.
    if (auto* image = tab->GetNode()->GetComponent<Image>()) image->sprite = on ? onSprite : offSprite;
}
}  // namespace

void RankingPanel::OnEnter(const std::any&) {
    mClient = RankClient::Instance();
    if (mClient) {
        mClient->Changed.Add(this, &RankingPanel::OnChanged);
        // Drops the outcome of earlier nickname and deletion requests, so that no old message
        // shows up in this opening.
        mClient->ClearAsks();
        mClient->RefreshBoard(CivilDate::Today());
    }
    // The offered names differ from one opening to the next (the clock is simulated in tests).
    mNameDraws = SeededRandom(static_cast<uint64_t>(Clock::Main().WallTicks()));
    // Comes last because it draws at once from the client and the state set above.
    Open(View::Board);
}

void RankingPanel::Open(View view) {
    // Set before Show, which reads it to decide on the close button and on which box to fill.
    mView = view;
    SetActive(_JoinBox, view == View::Join);
    SetActive(_PlayerBox, view == View::Player);
    SetActive(_NameBox, view == View::Name);
    SetActive(_DeleteBox, view == View::Delete);
    SetActive(_LeaveBox, view == View::Leave);
    Show();
}

std::string RankingPanel::ShownGroup() const {
    if (!mGroups || !mClient || mClient->Groups().empty()) return {};
    // The index is held to the last group, because the list may have become shorter since the last
    // redraw: index 2 with two groups left gives the second one.
    return mClient->Groups()[std::min(mGroup, mClient->Groups().size() - 1)].Code;
}

void RankingPanel::OnExit() {
    // The kept pointer is compared with the current client before it is used, so a client that has
    // gone or been replaced is not touched.
    if (mClient && RankClient::Instance() == mClient) mClient->Changed.Remove(this, &RankingPanel::OnChanged);
    mClient = nullptr;
}

void RankingPanel::Update() {
    if (!mDirty) return;
    // Cleared before drawing, so several changes within a frame cost one redraw and a change
    // raised during the redraw is kept for the next frame.
    mDirty = false;
    Show();
}

void RankingPanel::Show() {
    // A missing client counts as off, so wherever both off and offline are false the client can be
    // used without another null check.
    const bool off = !mClient || mClient->Off();
    const bool offline = !off && mClient->Connection() == RankConnection::Offline;
    SetActive(_EveryoneBtn ? _EveryoneBtn->GetNode() : nullptr, !off);
    SetActive(_GroupsBtn ? _GroupsBtn->GetNode() : nullptr, !off);
    SetActive(_GroupButtons, !off && !offline);
    // The boxes have their own way back; the close button would show through their corner.
    SetActive(_CloseBtn ? _CloseBtn->GetNode() : nullptr, mView == View::Board);
    SetActive(_PlayerBtn ? _PlayerBtn->GetNode() : nullptr, !off);
    SetTab(_EveryoneBtn, !mGroups, _OnSprite, _OffSprite);
    SetTab(_GroupsBtn, mGroups, _OnSprite, _OffSprite);

    // Stays null when the ranking is off, offline or has no group to show; the status texts then
    // take the place of the rows.
    const RankTable* table = nullptr;
    std::string head, status, hint;
    if (off) {
        status = "排行榜未开启";
        hint = "这个版本没有设置排行榜服务器";
    } else if (offline) {
        status = "连不上排行榜服务器";
        hint = mClient->Queued() > 0 ? fmt::format("有{0}局成绩存在本机，联网后自动上传", mClient->Queued())
                                     : std::string("成绩会先存在本机，联网后自动上传");
    } else if (!mGroups) {
        table = &mClient->Everyone();
        head = table->Loaded ? fmt::format("今天共{0}人上榜", table->Players) : std::string("今天的全部玩家");
    } else if (mClient->Groups().empty()) {
        status = "你还没有加入小组";
        hint = "创建一个小组，把组号告诉朋友";
    } else {
        // mShownLast moves on only once the group is found, so the search repeats on later redraws
        // until the list has it. After that the group the player pages to is left alone.
        const auto& groups = mClient->Groups();
        // The group just made or joined comes up once it is on the board.
        if (mClient->LastGroup() != mShownLast)
            for (size_t g = 0; g < groups.size(); ++g)
                if (groups[g].Code == mClient->LastGroup()) mGroup = g, mShownLast = mClient->LastGroup();
        // Falls back to the first group when the list has shrunk below the index.
        if (mGroup >= groups.size()) mGroup = 0;
        table = &groups[mGroup];
        // The position counts from 1 and shows only when there is something to page through: index
        // 1 of 3 reads 2/3.
        head = groups.size() > 1 ? fmt::format("小组 {0}（{1}/{2}）", table->Code, mGroup + 1, groups.size())
                                 : fmt::format("小组 {0}", table->Code);
    }
    // A table still loading is told apart from a loaded one without rows, which invites the player
    // to be the first.
    if (table && !table->Loaded) status = "正在读取排行榜…";
    else if (table && table->Rows.empty()) {
        status = "今天还没有人上榜";
        hint = "玩一局每日挑战，第一个上榜吧";
    }
    SetActive(_GroupBar, mGroups && !off && !offline && mClient->Groups().size() > 1);
    SetText(_HeadText, head);
    SetActive(_HeadText ? _HeadText->GetNode() : nullptr, !head.empty());

    std::string mine;
    if (!off && !offline) {
        if (const auto& me = mClient->MyStanding())
            mine = fmt::format("我的排名：第{0}名，超过了{1}%的玩家", me->Rank, me->Percentile);
        else
            mine = "今天还没有成绩：每日挑战的第一局计入排名";
    }
    SetText(_MyText, mine);

    // The rows and the status node exclude each other: one is shown exactly when the other is
    // hidden.
    const bool rows = table && table->Loaded && !table->Rows.empty();
    SetActive(_StatusNode, !rows);
    SetText(_StatusText, status);
    SetText(_StatusHint, hint);
    for (size_t i = 0; i < _Rows.size(); ++i) {
        const Row& row = _Rows[i];
        // Row widgets beyond the table's end are hidden, and table rows beyond the last widget are
        // not drawn.
        const bool shown = rows && i < table->Rows.size();
        SetActive(row.node, shown);
        if (!shown) continue;
        const RankRow& r = table->Rows[i];
        SetText(row.rank, std::to_string(r.Rank));
        // The player's own row says so even when a nickname is set; an empty nickname on another
        // row becomes the anonymous name.
        SetText(row.name, r.Me ? std::string("我") : r.Nickname.empty() ? std::string("匿名玩家") : r.Nickname);
        SetText(row.sorce, fmt::format("{0}分", r.Sorce));
        SetActive(row.mine ? row.mine->GetNode() : nullptr, r.Me);
    }
    SetText(_GroupMessageText, off || offline ? std::string() : mClient->GroupMessage());
    // Leaving is offered only on the groups tab with at least one group, the same case in which
    // ShownGroup has a code to give.
    ShowGroupButtons(mGroups && !off && !offline && !mClient->Groups().empty());
    ShowCodeEntry();
    ShowPlayerViews();
}

void RankingPanel::ShowGroupButtons(bool leave) {
    SetActive(_LeaveGroupBtn ? _LeaveGroupBtn->GetNode() : nullptr, leave);
    // Both lists of places follow the order create, join, leave. With two places the leave button,
    // hidden then, is not moved.
    const std::vector<Vec3>& places = leave ? _ThreeButtonPlaces : _TwoButtonPlaces;
    Button* buttons[] = {_CreateGroupBtn, _JoinGroupBtn, _LeaveGroupBtn};
    for (size_t i = 0; i < places.size() && i < 3; ++i)
        if (buttons[i]) buttons[i]->GetNode()->SetLocalPosition(places[i]);
}

void RankingPanel::ShowCodeEntry() {
    if (!_JoinBox || mView != View::Join) return;
    // Slots beyond the typed letters are blanked, so deleting a letter also clears its slot.
    for (size_t i = 0; i < _CodeSlots.size(); ++i) SetText(_CodeSlots[i], i < mCode.size() ? mCode.substr(i, 1) : "");
    // The letters on offer depend on the position about to be typed: after two letters the keys
    // show the set for index 2. A full code offers none, which hides all the keys.
    const std::string_view letters =
        mCode.size() < GroupCode::kLength ? GroupCode::LettersAt(mCode.size()) : std::string_view();
    for (size_t k = 0; k < _CodeKeys.size(); ++k) {
        Button* key = _CodeKeys[k];
        SetActive(key->GetNode(), k < letters.size());
        if (k < letters.size()) SetText(key->GetNode()->Find("Text")->GetComponent<Text>(), std::string(1, letters[k]));
    }
    SetText(_JoinMessageText, mClient ? mClient->GroupMessage() : std::string());
}

void RankingPanel::OnEveryoneBtnClicked() {
    mGroups = false;
    Show();
}

void RankingPanel::OnGroupsBtnClicked() {
    mGroups = true;
    Show();
}

void RankingPanel::OnPrevGroupBtnClicked() {
    if (!mClient || mClient->Groups().empty()) return;
    // Adding the size before taking 1 away keeps the unsigned index from wrapping below zero: from
    // 0 of 3 groups it goes to 2.
    mGroup = (mGroup + mClient->Groups().size() - 1) % mClient->Groups().size();
    Show();
}

void RankingPanel::OnNextGroupBtnClicked() {
    if (!mClient || mClient->Groups().empty()) return;
    mGroup = (mGroup + 1) % mClient->Groups().size();
    Show();
}

void RankingPanel::OnCreateGroupBtnClicked() {
    Log::Info("OnCreateGroupBtnClicked");
    if (!mClient) return;
    // Switches to the groups tab first, so that the redraw below shows the group side of the
    // screen.
    mGroups = true;
    mClient->CreateGroup();
    Show();
}

void RankingPanel::OnJoinGroupBtnClicked() {
    Log::Info("OnJoinGroupBtnClicked");
    // Each opening of the box starts from an empty code, whatever was typed before a cancel.
    mCode.clear();
    Open(View::Join);
}

void RankingPanel::OnCodeKey(size_t key) {
    if (mCode.size() >= GroupCode::kLength) return;
    const std::string_view letters = GroupCode::LettersAt(mCode.size());
    // A key is a place in the current set of letters, so a place past its end has no letter and is
    // ignored.
    if (key >= letters.size()) return;
    mCode += letters[key];
    // Redraws the keys as well as the slots, since the next position may offer other letters.
    ShowCodeEntry();
}

void RankingPanel::OnCodeDeleteBtnClicked() {
    if (!mCode.empty()) mCode.pop_back();
    ShowCodeEntry();
}

void RankingPanel::OnCodeCancelBtnClicked() { Open(View::Board); }

void RankingPanel::OnCodeJoinBtnClicked() {
    Log::Info("OnCodeJoinBtnClicked:" + mCode);
    if (!mClient || mClient->Off()) return;
    // A short code keeps the box open with its letters in place, so the player can go on typing.
    if (mCode.size() < GroupCode::kLength) {
        SetText(_JoinMessageText, "组号是六个字母");
        return;
    }
    mClient->JoinGroup(mCode);
    mGroups = true;
    // The first group shows for now; Show moves to the joined one when the client reports it and
    // the list contains it.
    mGroup = 0;
    Open(View::Board);
}

void RankingPanel::OnCloseBtnClicked() {
    if (GameManager* gm = GameManager::Instance(); gm && gm->UIManager()) gm->UIManager()->PopUIPanel();
}

void RankingPanel::OnLeaveGroupBtnClicked() {
    // The code is kept from the moment of asking, so a change in the list while the question is
    // open cannot alter which group is left.
    mLeaving = ShownGroup();
    if (mLeaving.empty()) return;
    SetText(_LeaveText, fmt::format("退出小组 {0}？", mLeaving));
    Open(View::Leave);
}

void RankingPanel::OnLeaveCancelBtnClicked() { Open(View::Board); }

void RankingPanel::OnLeaveConfirmBtnClicked() {
    Log::Info("OnLeaveConfirmBtnClicked:" + mLeaving);
    if (mClient && !mLeaving.empty()) mClient->LeaveGroup(mLeaving);
    // The old index may point at another group or past the end once the group is gone, so the view
    // starts again at the first.
    mGroup = 0;
    Open(View::Board);
}

// The player's own view, the nickname picker and the question before deleting.
void RankingPanel::ShowPlayerViews() {
    if (!mClient) return;
    if (mView == View::Player) {
        SetText(_NicknameText, mClient->Nickname().empty() ? std::string("还没有昵称，榜上显示为“匿名玩家”")
                                                           : "昵称：" + mClient->Nickname());
        // What became of the last request: the deletion's answer, else the nickname's.
        const std::string& said = mClient->DeleteAsk().Message.empty() ? mClient->NameAsk().Message
                                                                        : mClient->DeleteAsk().Message;
        SetText(_PlayerMessageText, said);
    } else if (mView == View::Name) {
        // Opening the player view comes back into this method through Show, but with the view
        // already changed, so it fills that view and goes no deeper.
        if (mClient->NameAsk().Done) return Open(View::Player);
        for (size_t i = 0; i < _NameBtns.size(); ++i) {
            Button* button = _NameBtns[i];
            // Buttons without a drawn name are hidden, and the loop skips them before it reads a
            // name.
            SetActive(button->GetNode(), i < mNames.size());
            if (i >= mNames.size()) continue;
            SetText(button->GetNode()->Find("Text")->GetComponent<Text>(), mNames[i]);
            SetTab(button, i == mPicked, _NameSprite, _OffSprite);
        }
        SetText(_NameMessageText, mClient->NameAsk().Message);
    } else if (mView == View::Delete) {
        // A finished deletion closes the question by itself; until then the request's message
        // stays under it.
        if (mClient->DeleteAsk().Done) return Open(View::Player);
        SetText(_DeleteMessageText, mClient->DeleteAsk().Message);
    }
}

void RankingPanel::OnPlayerBtnClicked() {
    if (mClient) mClient->ClearAsks();
    Open(View::Player);
}

void RankingPanel::OnPlayerBackBtnClicked() { Open(View::Board); }

void RankingPanel::OnNicknameBtnClicked() {
    // Has to come before the picker opens: a request still marked done would send the player
    // straight back out of it.
    if (mClient) mClient->ClearAsks();
    // Draws the names while the player view is still set, so the picker opens with a new set and
    // its first name chosen.
    OnMoreNamesBtnClicked();
    Open(View::Name);
}

void RankingPanel::OnName(size_t place) {
    if (place >= mNames.size()) return;
    mPicked = place;
    ShowPlayerViews();
}

void RankingPanel::OnMoreNamesBtnClicked() {
    // Asks for one name per button. The generator carries on from its last state, so each press
    // continues the same sequence instead of repeating it.
    mNames = RankNames::Draw(mNameDraws, _NameBtns.size());
    mPicked = 0;
    ShowPlayerViews();
}

void RankingPanel::OnNameCancelBtnClicked() { Open(View::Player); }

void RankingPanel::OnNameSaveBtnClicked() {
    // Also covers an empty set of names, where index 0 is already out of range.
    if (!mClient || mPicked >= mNames.size()) return;
    Log::Info("OnNameSaveBtnClicked");
    mClient->SetNickname(mNames[mPicked]);
    // Redraws without leaving the picker; the view changes only when the request is marked done,
    // here or on a later redraw.
    ShowPlayerViews();
}

void RankingPanel::OnDeleteMeBtnClicked() {
    // Clears the last outcome first, since an earlier deletion still marked done would close the
    // question as soon as it opened.
    if (mClient) mClient->ClearAsks();
    Open(View::Delete);
}

void RankingPanel::OnDeleteCancelBtnClicked() { Open(View::Player); }

void RankingPanel::OnDeleteConfirmBtnClicked() {
    Log::Info("OnDeleteConfirmBtnClicked");
    if (mClient) mClient->DeletePlayer();
    // Shows the state of the request in the open question, in the same way as saving a name.
    ShowPlayerViews();
}
