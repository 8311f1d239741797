// The final screen, after the last level has been won (or when the current
// level lies beyond the level list): play again from the start level, or back
// to the menu.
#pragma once

#include "panels/BasePanel.h"

class ResultWinPanel : public EasyUIManager::BasePanel {
public:
    static const char* PanelName() { return "ResultWinPanel"; }

    void OnNextLevelBtnClicked();
    void OnBackMenuBtnClicked();
};
