// The ranking screen, pushed by the menu's ranking button: today's top 20 of
// everyone, or of one of the player's groups (flipped through with the arrows),
// the player's rank and percentile, and making, joining or leaving a group. A
// group is joined by its code, typed on the screen's own keypad, which offers
// at each place only the letters a code may have there. The player's own view
// shows the nickname, offers nicknames to pick (a tap, no keyboard: a phone's
// Chinese input never comes into it) and deletes the player after asking.
// With no server set the screen says the ranking is off; with the server away,
// that it is offline and the runs wait on the phone. The screen shows what the
// ranking client holds and is redrawn whenever that changes; the close button
// (or a tap beside the card) pops it.
#pragma once

#include <string>
#include <vector>

#include "panels/BasePanel.h"
#include "platform/core/Math.h"
#include "platform/core/SeededRandom.h"

class Button;
class Image;
class Node;
class RankClient;
class Text;

class RankingPanel : public EasyUIManager::BasePanel {
public:
    // What lies over the board: nothing, or one of the boxes.
    enum class View { Board, Join, Player, Name, Delete, Leave };

    struct Row {
        Node* node = nullptr;
        Image* mine = nullptr;  // the highlight behind the player's own row
        Text* rank = nullptr;
        Text* name = nullptr;
        Text* sorce = nullptr;
    };

    Button* _EveryoneBtn = nullptr;
    Button* _GroupsBtn = nullptr;
    Node* _GroupBar = nullptr;
    Text* _HeadText = nullptr;
    Text* _MyText = nullptr;
    std::vector<Row> _Rows;
    Node* _StatusNode = nullptr;
    Text* _StatusText = nullptr;
    Text* _StatusHint = nullptr;
    Text* _GroupMessageText = nullptr;
    Node* _GroupButtons = nullptr;
    Button* _CreateGroupBtn = nullptr;
    Button* _JoinGroupBtn = nullptr;
    Button* _LeaveGroupBtn = nullptr;
    // Where the group buttons stand: two of them, or three with the leave button.
    std::vector<Vec3> _TwoButtonPlaces;
    std::vector<Vec3> _ThreeButtonPlaces;
    Button* _CloseBtn = nullptr;
    Button* _PlayerBtn = nullptr;
    // The code entry.
    Node* _JoinBox = nullptr;
    std::vector<Text*> _CodeSlots;
    std::vector<Button*> _CodeKeys;  // one per consonant; the first five also carry the vowels
    Text* _JoinMessageText = nullptr;
    // The player's own view, the nickname picker, and the two questions.
    Node* _PlayerBox = nullptr;
    Text* _NicknameText = nullptr;
    Text* _PlayerMessageText = nullptr;
    Node* _NameBox = nullptr;
    std::vector<Button*> _NameBtns;
    Text* _NameMessageText = nullptr;
    Node* _DeleteBox = nullptr;
    Text* _DeleteMessageText = nullptr;
    Node* _LeaveBox = nullptr;
    Text* _LeaveText = nullptr;
    std::string _OnSprite;
    std::string _OffSprite;
    std::string _NameSprite;

    static const char* PanelName() { return "RankingPanel"; }

    void OnEnter(const std::any& param) override;
    void OnExit() override;
    void Update() override;

    void OnEveryoneBtnClicked();
    void OnGroupsBtnClicked();
    void OnPrevGroupBtnClicked();
    void OnNextGroupBtnClicked();
    void OnCreateGroupBtnClicked();
    void OnJoinGroupBtnClicked();
    void OnCodeKey(size_t key);
    void OnCodeDeleteBtnClicked();
    void OnCodeCancelBtnClicked();
    void OnCodeJoinBtnClicked();
    void OnCloseBtnClicked();
    void OnLeaveGroupBtnClicked();
    void OnLeaveCancelBtnClicked();
    void OnLeaveConfirmBtnClicked();
    void OnPlayerBtnClicked();
    void OnPlayerBackBtnClicked();
    void OnNicknameBtnClicked();
    void OnName(size_t place);
    void OnMoreNamesBtnClicked();
    void OnNameCancelBtnClicked();
    void OnNameSaveBtnClicked();
    void OnDeleteMeBtnClicked();
    void OnDeleteCancelBtnClicked();
    void OnDeleteConfirmBtnClicked();

    const std::string& TypedCode() const { return mCode; }
    View Showing() const { return mView; }
    const std::vector<std::string>& OfferedNames() const { return mNames; }
    // The group shown now; empty on everyone's board or with no group.
    std::string ShownGroup() const;
    bool ShowingGroups() const { return mGroups; }
    // Redraws from the client (called on every change).
    void Show();

private:
    void OnChanged() { mDirty = true; }
    void ShowCodeEntry();
    void ShowPlayerViews();
    void ShowGroupButtons(bool leave);
    void Open(View view);

    RankClient* mClient = nullptr;
    bool mDirty = false;
    bool mGroups = false;
    size_t mGroup = 0;
    std::string mCode;
    std::string mShownLast;
    View mView = View::Board;
    std::vector<std::string> mNames;
    size_t mPicked = 0;
    std::string mLeaving;
    SeededRandom mNameDraws{0};
};
