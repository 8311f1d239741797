// The menu, the screen of the Ready state: the best score, the start-level
// switches and the start button, which sets up the run and requests Playing.
// The settings and tuning buttons open their screens on top. The ranking
// button opens the ranking screen (Init wires it) and says under its name
// when the ranking is off. The report widgets have no behaviour: the template
// leaves them out and their fields stay null.
#pragma once

#include "panels/BasePanel.h"

class Button;
class Image;
class Node;
class StartFromToggleGroupView;
class Text;

class MenuPanel : public EasyUIManager::BasePanel {
public:
    Button* _RankingButton = nullptr;
    Button* _ReportButton = nullptr;
    Node* _RankingBox = nullptr;
    Image* _RankBody = nullptr;
    Button* _RankMask = nullptr;
    Text* _MaxSorceText = nullptr;
    // Says when progress cannot be kept (the record is unreadable or a save failed).
    Text* _StoreNoticeText = nullptr;
    StartFromToggleGroupView* _StartFromToggleGroupView = nullptr;
    // Shown while a run of the main game is in progress (closed mid-run, or left
    // for the menu): its level on the button, its score on the second line.
    Button* _ResumeRunBtn = nullptr;
    Text* _ResumeRunText = nullptr;
    Text* _ResumeRunSorceText = nullptr;
    // The daily parade button's second line: the day's best, or that it is not played yet.
    Text* _DailyBestText = nullptr;
    // The ranking button's second line: off, or what it shows.
    Text* _RankingStateText = nullptr;

    static const char* PanelName() { return "MenuPanel"; }

    void OnEnter(const std::any& param) override;
    void OnStartBtnCilcked();
    // Takes up the run in progress.
    void OnResumeRunBtnClicked();
    void OnGMBtnClicked();
    void OnSettingBtnClicked();
    void OnProgressBtnClicked();
    // Plays today's daily parade (nothing when the content has none).
    void OnDailyBtnClicked();
    void Init();
    // Opens the ranking screen.
    void AuthorizeWxFriendInteraction();
};
