// The loss screen: revive (while offered), play again from the start level,
// back to the menu, or watch the replay. It names the milestone band of the
// lost level and shows the fall-back to the start level.
#pragma once

#include <cstdint>

#include "flow/ELoseReason.h"
#include "flow/ResultLosePanelParam.h"
#include "panels/BasePanel.h"

class Button;
class Text;
class ToLevelView;
class ColumnLayout;

class ResultLosePanel : public EasyUIManager::BasePanel {
public:
    using Param = ResultLosePanelParam;
    static constexpr const char* kWrongAnswerText = "回答错误";
    static constexpr const char* kTimeUpText = "时间到";
    static constexpr const char* kNoAnswerScreenText = "这道题的答题界面打不开";
    static const char* PanelName() { return "ResultLosePanel"; }
    // What the loss screen says about why the level was lost.
    static const char* ReasonText(ELoseReason reason);

    Text* _LoseText = nullptr;
    Button* _ReviveBtn = nullptr;
    // May be absent: the line saying why the level was lost, and the column that
    // lays out the buttons still shown.
    Text* _ReasonText = nullptr;
    ColumnLayout* _ButtonColumn = nullptr;
    // May be absent from a template.
    ToLevelView* _ToLevelView = nullptr;

    void OnEnter(const std::any& param) override;
    void OnReviveBtnClicked();
    void OnPlayNextBtnClicked();
    void OnBackMenuBtnClicked();
    void OnVideoBtnClicked();
};
