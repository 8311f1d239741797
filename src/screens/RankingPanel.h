// The ranking screen, pushed by the menu's ranking button: today's top 20 of
// everyone, or of one of the player's groups (flipped through with the arrows),
// the player's rank and percentile, and making or joining a group. A group is
// joined by its code, typed on the screen's own keypad, which offers at each
// place only the letters a code may have there. With no server set the screen
// says the ranking is off; with the server away, that it is offline and the
// runs wait on the phone. The screen shows what the ranking client holds and
// is redrawn whenever that changes; the close button (or a tap beside the
// card) pops it.
#pragma once

#include <string>
#include <vector>

#include "panels/BasePanel.h"

class Button;
class Image;
class Node;
class RankClient;
class Text;

class RankingPanel : public EasyUIManager::BasePanel {
public:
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
    // The code entry.
    Node* _JoinBox = nullptr;
    std::vector<Text*> _CodeSlots;
    std::vector<Button*> _CodeKeys;  // one per consonant; the first five also carry the vowels
    Text* _JoinMessageText = nullptr;
    std::string _OnSprite;
    std::string _OffSprite;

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

    const std::string& TypedCode() const { return mCode; }
    bool ShowingGroups() const { return mGroups; }
    // Redraws from the client (called on every change).
    void Show();

private:
    void OnChanged() { mDirty = true; }
    void ShowCodeEntry();

    RankClient* mClient = nullptr;
    bool mDirty = false;
    bool mGroups = false;
    size_t mGroup = 0;
    std::string mCode;
    std::string mShownLast;
};
