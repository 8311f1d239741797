// The base of every answer screen: the time limit shown by the countdown bar,
// the time-out that counts as a wrong answer, the mask that blocks input once an
// answer is given, and the right-answer sequence that adds the level's score and
// moves the game to Win. Derived screens show the question and the options and
// judge the answer.
//
// How a derived screen uses it:
//   1. its OnEnter runs QuestionAnswerPanel::OnEnter first (the clock starts),
//      then reads its question (CurrentQuestion<Q>()) and builds the options;
//   2. it overrides GetAnswerDuration();
//   3. a committed answer goes through Commit(btn, right, chosen), the one
//      judge path, with what the player chose as the question words it:
//      it takes the answer (FinishAnswer, which stops every routine on the
//      screen), logs the choice (LogChoice) and the verdict, and starts
//      PlayerRightAnimaltion(btn) or PlayerWrongAnimaltion(btn);
//   4. the wrong-answer routine plays the wrong sound, marks the button wrong,
//      marks RightOptionBtn() right (if any) and ends by requesting MaybeLose; a
//      screen with no right option to show overrides it.
// When time runs out the countdown shows "时间到" in that frame and the loss
// screen is told the level was lost to the clock. While the score counts up
// after a right answer, a tap anywhere (on the mask) ends the count at once and
// Win follows after the usual pause; without a tap the timing is unchanged.
#pragma once

#include <any>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Shuffle.h"
#include "flow/AnswerScreen.h"
#include "flow/EGameState.h"
#include "panels/BasePanel.h"
#include "platform/core/Routine.h"

namespace Model::Question {
class QuestionBase;
}

class AnswerButtonView;
class CountDownLine;
class Image;
class Node;
class Text;

class QuestionAnswerPanel : public EasyUIManager::BasePanel, public AnswerScreen {
public:
    // Option buttons are named this prefix and the option's value ("AnswerBtn_3").
    static constexpr std::string_view kOptionBtnPrefix = "AnswerBtn_";

    Text* _QuestionText = nullptr;
    // Not written by the screens: the bar writes the digits into its own text.
    Text* _CountDownText = nullptr;
    // May be absent.
    Image* _MaskImage = nullptr;
    CountDownLine* _CountDownLine = nullptr;
    // May be absent: the 答对了 burst shown with the right sound, and the hint
    // 点击跳过 shown while the score counts up.
    Node* _RightBurstGO = nullptr;
    Node* _SkipHintGO = nullptr;

    void OnEnter(const std::any& param) override;
    void OnExit() override;

    // The time limit in whole seconds.
    virtual int32_t GetAnswerDuration() const { return 5; }
    // Marks `btn` right, plays the right sound, counts the score up and requests Win.
    virtual Routine PlayerRightAnimaltion(AnswerButtonView* btn);
    // Plays the wrong sound, marks `btn` wrong, then RightOptionBtn() right, and requests MaybeLose.
    virtual Routine PlayerWrongAnimaltion(AnswerButtonView* btn);

    // True from a committed answer or the time-out on.
    bool IsAnswerFinished() const { return mAnswerFinished; }
    // The caption of RightOptionBtn(), unless a screen words it better.
    std::string RightAnswerWords() const override;
    // The mask's tap handler: ends a running score count-up at once.
    void OnMaskImageClicked();

    static std::string OptionBtnName(std::string_view value);
    // The value part of an option button's name; empty for another name.
    static std::string_view OptionValue(std::string_view btnName);

protected:
    // The one judge path: takes the answer and, unless it was already taken (a
    // second tap, a tap after the time-out), logs the choice and the verdict and
    // starts the right or the wrong sequence. `btn` is the option or commit
    // button that was tapped; `chosen` is the answer it gave in its chosen
    // form (ChosenForm), which the answered event carries.
    void Commit(AnswerButtonView* btn, bool right, const nlohmann::json& chosen);
    // Logs what `btn` chose, before the verdict; nothing by default.
    virtual void LogChoice(const AnswerButtonView& btn) { (void)btn; }
    // The option button showing the right answer, marked after a wrong one; null: none.
    virtual AnswerButtonView* RightOptionBtn() const { return nullptr; }
    // Shows the right answer on the card after a wrong answer or the time-out:
    // RightOptionBtn() marked right, unless a screen shows it another way.
    virtual void ShowRightAnswer();
    // Stops every routine on the screen (the time-out too), freezes the countdown
    // and shows the mask. False, doing nothing, once the answer is already
    // finished: a second tap, or a tap after the time-out, is not judged.
    bool FinishAnswer(const nlohmann::json& chosen);
    void ShowMask();
    // Called once when the answer is finished, by a commit or by the time-out.
    virtual void OnAnswerFinished() {}
    Routine DelayLose(int32_t duration);
    // The wrong-answer sequence of screens that show the right option: the wrong
    // sound and mark, a pause, the right mark on `right` (if any), a pause, MaybeLose.
    Routine ShowWrongThenRight(AnswerButtonView* btn, AnswerButtonView* right);

    // The play engine's current question as a Q, or null (logged) when it is not one.
    template <class Q>
    std::shared_ptr<Q> CurrentQuestion() const {
        auto question = std::dynamic_pointer_cast<Q>(CurrentQuestionBase());
        if (!question) LogMissingQuestion();
        return question;
    }
    // A shuffled copy (each order equally likely); `list` is left unchanged.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& list) {
        return Shuffled(list);
    }
    // `text` with each "{i}" replaced by args[i].
    static std::string FormatText(std::string_view text, std::initializer_list<std::string_view> args);
    static void RequestState(EGameState state);
    static void PlayAnswerAudio(bool isRight);

private:
    std::shared_ptr<Model::Question::QuestionBase> CurrentQuestionBase() const;
    void LogMissingQuestion() const;
    Routine WinAfterPause();
    // Marks the answer taken, shows the mask and raises the manager's OnAnswered
    // with `chosen` (null: the time ran out).
    void TakeAnswer(const nlohmann::json& chosen);
    bool mAnswerFinished = false;
    bool mRightSequence = false;  // the right-answer routine is waiting for the count-up
};
