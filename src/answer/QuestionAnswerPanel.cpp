// The clock, the time-out, the mask and the right and wrong sequences shared by
// the answer screens.
#include "answer/QuestionAnswerPanel.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "answer/AnswerButtonView.h"
#include "answer/CountDownLine.h"
#include "config/GameDefine.h"
#include "effects/SoundManager.h"
#include "effects/TransitionNumber.h"  // for the count-up speed
#include "engine/GameEngine.h"
#include "flow/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "question/QuestionText.h"

namespace {
// How long the right mark shows before the score counts up.
constexpr float kRightMarkPause = 1.0f;
// The 答对了 burst grows to its size in a moment.
constexpr float kBurstFromScale = 0.3f;
// Shorter than the one-second kRightMarkPause, so the burst stands at full size before the score
// starts to count.
constexpr float kBurstSeconds = 0.25f;
}  // namespace

// Derived screens call this before they fetch their question, so the clock is already running
// while they build their options. If the question then proves missing, the order and counting
// screens return early and the round ends by the time-out.
void QuestionAnswerPanel::OnEnter(const std::any& param) {
    (void)param;
    mAnswerFinished = false;
    mRightSequence = false;
    // Set up front as the default, so that only DelayLose has to change it; the wrong-answer
    // sequences never touch it.
    if (GameManager* gm = GameManager::Instance()) gm->LoseReason = ELoseReason::WrongAnswer;
    if (_MaskImage) _MaskImage->GetNode()->SetActive(false);
    if (_RightBurstGO) _RightBurstGO->SetActive(false);
    if (_SkipHintGO) _SkipHintGO->SetActive(false);
    // The screen is placed on the screen's shape first: the countdown's marker
    // heads for where its target is drawn.
    if (Canvas* canvas = Canvas::Of(GetNode())) canvas->ApplyLayout();
    // A virtual call made before the derived OnEnter has set its mQuestion: the order and counting
    // screens answer with the constants 12 and 5. The bar and the DelayLose routine get the same
    // number, so both run out together.
    const int32_t duration = GetAnswerDuration();
    if (_CountDownLine) _CountDownLine->SetData(static_cast<float>(duration));
    StartRoutine(DelayLose(duration));
}

// Ends any wait still pending, so that no Win or MaybeLose is requested for a screen that has been
// left.
void QuestionAnswerPanel::OnExit() { StopAllRoutines(); }

bool QuestionAnswerPanel::FinishAnswer(const nlohmann::json& chosen) {
    if (mAnswerFinished) return false;
    mAnswerFinished = true;
    // Must come before the caller starts the right or wrong sequence, which would otherwise be
    // stopped along with the time-out.
    StopAllRoutines();
    if (_CountDownLine) _CountDownLine->StopAnima();
    TakeAnswer(chosen);
    return true;
}

// Shared by FinishAnswer and DelayLose. The time-out comes here directly, because FinishAnswer
// would stop the very routine that is calling it; that is why the flag is set here as well.
void QuestionAnswerPanel::TakeAnswer(const nlohmann::json& chosen) {
    mAnswerFinished = true;
    ShowMask();
    // Runs before the event, so a screen has locked its own input by the time the listeners of
    // OnAnswered are called.
    OnAnswerFinished();
    if (GameManager* gm = GameManager::Instance()) gm->OnAnswered.Invoke(chosen);
}

void QuestionAnswerPanel::ShowMask() {
    if (_MaskImage) _MaskImage->GetNode()->SetActive(true);
}

Routine QuestionAnswerPanel::DelayLose(int32_t duration) {
    co_await WaitSeconds{static_cast<float>(duration)};
    // Time is up: a tap from now on is not judged. The timeout marks no button.
    if (_CountDownLine) _CountDownLine->ShowTimeUp();
    // Becomes a JSON null, which tells the listeners that no choice was made.
    TakeAnswer(nullptr);
    ShowRightAnswer();
    // Has to be set before the state is requested, so that whatever handles MaybeLose finds the
    // time-out as the reason. Unlike a wrong tap, the time-out requests MaybeLose without a pause.
    if (GameManager* gm = GameManager::Instance()) gm->LoseReason = ELoseReason::TimeUp;
    RequestState(EGameState::MaybeLose);
    PlayAnswerAudio(false);
}

Routine QuestionAnswerPanel::PlayerRightAnimaltion(AnswerButtonView* btn) {
    if (btn) btn->Right();
    PlayAnswerAudio(true);
    if (_RightBurstGO) {
        _RightBurstGO->SetActive(true);
        // Set back on each showing, because the tween leaves the node at 1.0; it then grows from
        // 0.3 to 1.0 in a quarter of a second.
        _RightBurstGO->SetLocalScale({kBurstFromScale, kBurstFromScale, 1});
        Tween::Scale(_RightBurstGO, 1.0f, kBurstSeconds);
    }
    co_await WaitSeconds{kRightMarkPause};
    GameManager* gm = GameManager::Instance();
    ::GameEngine* engine = gm ? gm->GameEngine() : nullptr;
    // Without an engine or a level configuration the score counts as 0: the hint stays hidden and
    // the wait below shrinks to the fixed pause.
    const int32_t sorce = engine && engine->LevelCfg ? engine->LevelCfg->GetSorce() : 0;
    if (gm) gm->PlaySorce();
    // Long enough for the count-up to finish, then a pause. One wait, so that the
    // flow keeps its exact timing; a tap during the count replaces it.
    mRightSequence = true;
    if (_SkipHintGO && sorce != 0) _SkipHintGO->SetActive(true);
    // The absolute value keeps the wait positive for a negative score too, since the count takes
    // as long downwards as upwards.
    co_await WaitSeconds{static_cast<float>(std::abs(sorce)) / TransitionNumber::SPEED +
                         GameDefine::ANSWER_RIGHT_AFTER_ADD_SORCE_DURATION};
    mRightSequence = false;
    if (_SkipHintGO) _SkipHintGO->SetActive(false);
    RequestState(EGameState::Win);
}

// A tap on the mask matters only between the start of the count and its end. During the right
// mark, a wrong-answer sequence or the closing pause it is ignored, so it cannot restart a pause
// that is already running.
void QuestionAnswerPanel::OnMaskImageClicked() {
    GameManager* gm = GameManager::Instance();
    if (!mRightSequence || !gm || !gm->IsSorceCounting()) return;
    // Cleared first, so that a second tap during the new pause is turned away by the check above.
    mRightSequence = false;
    if (_SkipHintGO) _SkipHintGO->SetActive(false);
    // Ends PlayerRightAnimaltion in its long wait, so its own Win request never comes and
    // WinAfterPause makes the only one. WinAfterPause must therefore be started after this.
    StopAllRoutines();
    gm->FinishSorceCount();
    StartRoutine(WinAfterPause());
}

Routine QuestionAnswerPanel::WinAfterPause() {
    co_await WaitSeconds{GameDefine::ANSWER_RIGHT_AFTER_ADD_SORCE_DURATION};
    RequestState(EGameState::Win);
}

void QuestionAnswerPanel::Commit(AnswerButtonView* btn, bool right, const nlohmann::json& chosen) {
    if (!FinishAnswer(chosen)) return;
    if (btn) LogChoice(*btn);
    if (right) {
        Log::Info("回答正确");
        StartRoutine(PlayerRightAnimaltion(btn));
    } else {
        Log::Info("回答错误");
        StartRoutine(PlayerWrongAnimaltion(btn));
    }
}

// Not a coroutine itself: the right button is looked up now, before the first pause, and handed
// on.
Routine QuestionAnswerPanel::PlayerWrongAnimaltion(AnswerButtonView* btn) { return ShowWrongThenRight(btn, RightOptionBtn()); }

Routine QuestionAnswerPanel::ShowWrongThenRight(AnswerButtonView* btn, AnswerButtonView* right) {
    PlayAnswerAudio(false);
    if (btn) btn->Wrong();
    co_await WaitSeconds{GameDefine::ANSWER_WRONG_AFTER_SHOW_RIGHT_ANSWER};
    // A screen without a right button may still show the answer its own way by overriding
    // ShowRightAnswer; the base version then finds no button and does nothing.
    if (right) right->Right();
    else ShowRightAnswer();
    co_await WaitSeconds{GameDefine::SHOW_RIGHT_ANSWER_AFTER_DURATION};
    RequestState(EGameState::MaybeLose);
}

void QuestionAnswerPanel::ShowRightAnswer() {
    if (AnswerButtonView* right = RightOptionBtn()) right->Right();
}

std::string QuestionAnswerPanel::RightAnswerWords() const {
    AnswerButtonView* right = RightOptionBtn();
    return right && right->_Text ? right->_Text->text : std::string();
}

std::string QuestionAnswerPanel::OptionBtnName(std::string_view value) {
    std::string name(kOptionBtnPrefix);
    name += value;
    return name;
}

// Undoes OptionBtnName: "AnswerBtn_3" gives "3". The result points into `btnName`, so it must not
// outlive that string. A bare "AnswerBtn_" also gives an empty view, just like a foreign name.
std::string_view QuestionAnswerPanel::OptionValue(std::string_view btnName) {
    if (!btnName.starts_with(kOptionBtnPrefix)) return {};
    return btnName.substr(kOptionBtnPrefix.size());
}

std::string QuestionAnswerPanel::FormatText(std::string_view text, std::initializer_list<std::string_view> args) {
    return Model::Question::FillText(text, args);
}

void QuestionAnswerPanel::RequestState(EGameState state) {
    if (GameManager* gm = GameManager::Instance()) gm->ChangeState(state);
}

void QuestionAnswerPanel::PlayAnswerAudio(bool isRight) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAnswerAudio(isRight);
}

// Null when there is no manager or no engine; CurrentQuestion then casts that null and logs it
// like a question of the wrong kind.
std::shared_ptr<Model::Question::QuestionBase> QuestionAnswerPanel::CurrentQuestionBase() const {
    GameManager* gm = GameManager::Instance();
    ::GameEngine* engine = gm ? gm->GameEngine() : nullptr;
    return engine ? engine->GameQuestion : nullptr;
}

void QuestionAnswerPanel::LogMissingQuestion() const {
    Log::Error("answer screen " + GetNode()->name + ": the current question is not of its kind; no options shown");
}
