// The loss screen: revive (while offered), play again from the start level,
// back to the menu, or watch the replay. It names the milestone band of the
// lost level, says what the right answer was and shows the fall-back to the
// start level. It comes in with a short grow and ignores taps for its first
// moments, so that a tap meant for an answer that lands just late chooses nothing.
#pragma once

#include <cstdint>
#include <string>

#include "flow/ELoseReason.h"
#include "flow/ResultLosePanelParam.h"
#include "panels/BasePanel.h"
#include "platform/core/Routine.h"

class Button;
class Node;
class Text;
class ToLevelView;

class ResultLosePanel : public EasyUIManager::BasePanel {
public:
    using Param = ResultLosePanelParam;
    static constexpr const char* kWrongAnswerText = "回答错误";
    static constexpr const char* kTimeUpText = "时间到";
    static constexpr const char* kNoAnswerScreenText = "这道题的答题界面打不开";
    static constexpr const char* kRightAnswerPrefix = "正确答案：";
    static const char* PanelName() { return "ResultLosePanel"; }
    // How long the screen takes no taps after it appears, in seconds of game time.
    static constexpr float kIgnoreInputSeconds = 0.6f;
    // The cover that takes those taps; the bot waits while it is shown.
    static constexpr const char* kInputGuardName = "InputGuard";
    // What the loss screen says about why the level was lost.
    static const char* ReasonText(ELoseReason reason);

    Text* _LoseText = nullptr;
    Button* _ReviveBtn = nullptr;
    // May be absent: the line saying why the level was lost; the line stating the
    // right answer; what stands in the revive button's place when it is hidden;
    // the card that grows in; the cover over everything that takes early taps.
    Text* _ReasonText = nullptr;
    Text* _AnswerText = nullptr;
    Node* _ReviveUsedGO = nullptr;
    Node* _Card = nullptr;
    Node* _InputGuard = nullptr;
    // The card's size when it appears, growing to its full size over `_EnterSeconds`.
    float _EnterScale = 0.85f;
    float _EnterSeconds = 0.25f;
    // May be absent from a template.
    ToLevelView* _ToLevelView = nullptr;

    void OnEnter(const std::any& param) override;
    void OnReviveBtnClicked();
    void OnPlayNextBtnClicked();
    void OnBackMenuBtnClicked();
    void OnVideoBtnClicked();

private:
    Routine LiftInputGuard();
    // The right answer as the answer screen below words it, or empty.
    std::string AnswerWordsBelow() const;
};
