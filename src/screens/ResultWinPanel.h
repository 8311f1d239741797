// The final screen, after the last level has been won (or when the current
// level lies beyond the level list): the run's score and the best score, marked
// when this run set it, with a fanfare; play again from the start level, or back
// to the menu.
#pragma once

#include "panels/BasePanel.h"

class Node;
class Text;

class ResultWinPanel : public EasyUIManager::BasePanel {
public:
    static const char* PanelName() { return "ResultWinPanel"; }

    // May be absent from a template.
    Text* _SorceText = nullptr;
    Text* _MaxSorceText = nullptr;
    Node* _NewMaxSorceGO = nullptr;

    void OnEnter(const std::any& param) override;
    void OnNextLevelBtnClicked();
    void OnBackMenuBtnClicked();
};
