// The loss screen: revive (while offered), play again from the start level,
// back to the menu, or watch the replay. It names the milestone band of the
// lost level and shows the fall-back to the start level.
#pragma once

#include <cstdint>

#include "panels/BasePanel.h"

class Button;
class Text;
class ToLevelView;

class ResultLosePanel : public EasyUIManager::BasePanel {
public:
    struct Param {
        int32_t CurLevel = 1;
        int32_t ToLevel = 1;
    };
    static const char* PanelName() { return "ResultLosePanel"; }

    Text* _LoseText = nullptr;
    Button* _ReviveBtn = nullptr;
    // May be absent from a template.
    ToLevelView* _ToLevelView = nullptr;

    void OnEnter(const std::any& param) override;
    void OnReviveBtnClicked();
    void OnPlayNextBtnClicked();
    void OnBackMenuBtnClicked();
    void OnVideoBtnClicked();
};
