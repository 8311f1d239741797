// The bot's choice of button per game state, and the taps through the pointer path.
#include "app/AutoplayBot.h"

#include <algorithm>
#include <fmt/format.h>

#include "app/CommandLine.h"

#include "app/BotAnswers.h"
#include "flow/GameManager.h"
#include "flow/KindScreens.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameCaches.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "panels/UIManager.h"
#include "platform/ui/PointerScript.h"
#include "screens/ResultLosePanel.h"  // for the name of its input guard

namespace {
// After a tap the screens need a moment to change; the bot does not tap again before.
constexpr float kSettleSeconds = 0.5f;
}  // namespace

namespace {
// The position of `text` in one of the command line's value lists, which follow the enums' order.
template <class E, size_t N>
bool FromList(const std::array<std::string_view, N>& names, const std::string& text, E& out) {
    // The index found becomes the enum value, so the fourth loss name gives Video. An unknown name
    // leaves `out` untouched.
    const auto it = std::find(names.begin(), names.end(), text);
    if (it == names.end()) return false;
    out = static_cast<E>(it - names.begin());
    return true;
}
}  // namespace

bool AutoplayBot::ParseAnswer(const std::string& text, Answer& out) {
    return FromList(CommandLine::kAutoplayValues, text, out);
}

bool AutoplayBot::ParseOnLose(const std::string& text, OnLose& out) {
    return FromList(CommandLine::kOnLoseValues, text, out);
}

AutoplayBot::AutoplayBot(GameManager& manager, Answer answer, OnLose onLose,
                         std::function<void(const std::string&)> stop, uint64_t seed)
    : mManager(manager),
      mAnswer(answer),
      mOnLose(onLose),
      mDraws(seed ^ 0x9E3779B97F4A7C15ull),  // not the game's own sequence
      mThisAnswer(answer),
      mThisOnLose(onLose),
      mStop(std::move(stop)) {}

// Without a current question the answer is no, which makes DrawFor choose something other than the
// replay.
bool AutoplayBot::ReplayScreenExists() const {
    const auto& question = mManager.GameEngine()->GameQuestion;
    return question && KindScreens::HasReplayScreen(question->Kind);
}

void AutoplayBot::DrawFor(EGameState state) {
    // With a fixed answer both choices keep the values the constructor gave them.
    if (mAnswer != Answer::Random) return;
    if (state == EGameState::QuestionAnswer) {
        // Draws among the first three values, Right, Wrong and Timeout, and leaves out Random,
        // which is no answer in itself.
        mThisAnswer = static_cast<Answer>(mDraws.Range(0, 3));
        Log::Info(fmt::format("autoplay: answers {0}", mThisAnswer == Answer::Right   ? "right"
                                                      : mThisAnswer == Answer::Wrong ? "wrong"
                                                                                     : "not at all"));
    } else if (state == EGameState::MaybeLose) {
        mThisOnLose = static_cast<OnLose>(mDraws.Range(0, 4));
        // Kinds without a replay screen yet would hold the bot in the replay state.
        if (mThisOnLose == OnLose::Video && !ReplayScreenExists()) {
            // The second draw covers only the first three choices, so it cannot land on Video
            // again.
            mThisOnLose = static_cast<OnLose>(mDraws.Range(0, 3));
            Log::Info("autoplay: this kind has no replay screen; drawing another choice");
        }
        static constexpr const char* kNames[] = {"revive", "again", "menu", "replay"};
        Log::Info(fmt::format("autoplay: on the loss screen chooses {0}", kNames[static_cast<int>(mThisOnLose)]));
    }
}

// Misses are cached as well as hits, so a name that is absent costs one search per tree version
// and not one per frame.
Node* AutoplayBot::Showing(std::string_view name) {
    Scene& scene = *GetScene();
    if (!FrameCaches::Enabled()) return PointerScript::FindTopmost(scene.Root(), name);
    if (mFoundVersion != scene.TreeVersion()) {
        // The cached pointers may refer to nodes that are gone once the tree has changed, so all
        // of them are dropped together.
        mFound.clear();
        mFoundVersion = scene.TreeVersion();
    }
    auto it = mFound.find(name);
    // The lookup compares the view directly; a string is built only when the name is not cached
    // yet.
    if (it == mFound.end()) it = mFound.emplace(std::string(name), PointerScript::FindTopmost(scene.Root(), name)).first;
    return it->second;
}

// The checks run by precedence: an intro card first, then a daily result, then the state's own
// button. A name returned with an empty `why` is waited for without limit, because Update gives up
// only when there is something to report.
std::string AutoplayBot::WantedButton(std::string& why) {
    // An intro card before a level, in any state: read, as a player, and go on.
    if (Showing(kIntroCardButton)) {
        why = "";
        return kIntroCardButton;
    }
    // Caught before the switch, where the same two states would ask for the main run's buttons.
    if (mManager.InDaily() &&
        (mManager.GetState() == EGameState::MaybeLose || mManager.GetState() == EGameState::GameOver)) {
        why = "the daily result's back button";
        return "BackMenuBtn";
    }
    switch (mManager.GetState()) {
        case EGameState::Ready:
            why = playDaily ? "the menu's daily parade button" : "the menu's start button";
            return playDaily ? "DailyBtn" : "StartBtn";
        case EGameState::Playing:
            // The final screen over a level beyond the list: back to the menu.
            why = "";
            return Showing("NextLevelBtn") ? "BackMenuBtn" : "";
        case EGameState::Win: why = "the milestone screen's continue button"; return "ContinueBtn";
        case EGameState::GameOver: why = "the final screen's next button"; return "NextLevelBtn";
        case EGameState::MaybeLose:
            why = "the loss screen's buttons";
            switch (mThisOnLose) {
                // When no revive button is showing, the bot plays again instead of waiting for
                // one.
                case OnLose::Revive: return Showing("ReviveBtn") ? "ReviveBtn" : "PlayNextBtn";
                case OnLose::Again: return "PlayNextBtn";
                case OnLose::Menu: return "BackMenuBtn";
                case OnLose::Video: return "VideoBtn";
            }
            return "";
        case EGameState::Video:
            why = "the replay screen's close button";
            // While the replay still runs the empty name makes the bot wait, and the give-up time
            // is not applied.
            return mManager.GameEngine()->VideoCorutine.IsRunning() ? "" : "CloseBtn";
        default: why = ""; return "";
    }
}

void AutoplayBot::Tap(Node& node) {
    PointerScript::Tap(node);
    Settle();
}

// Sets the quiet time half a second ahead on the main clock; Update makes no move until then.
void AutoplayBot::Settle() { mQuietUntil = Clock::Main().NowMicros() + Clock::ToMicros(kSettleSeconds); }

void AutoplayBot::Update() {
    if (mStopped) return;
    if (Clock::Main().IsPaused()) {
        // Paused (the window lost focus): taken up again at once, as a player coming back would.
        if (Node* resume = Showing("ResumeBtn")) PointerScript::Tap(*resume);
        return;
    }
    const int64_t now = Clock::Main().NowMicros();
    const EGameState state = mManager.GetState();
    // Runs once per state entered, ahead of the quiet-time check, so the time in the state counts
    // from its real start and a random choice is drawn once rather than every frame.
    if (state != mState) {
        mState = state;
        mStateSince = now;
        mAnswered = false;
        DrawFor(state);
    }
    if (now < mQuietUntil) return;
    const float inState = static_cast<float>(now - mStateSince) / Clock::kMicrosPerSecond;

    if (state == EGameState::QuestionAnswer) {
        // The question state returns here whatever happens, so a bot that lets the time run out
        // just waits, and AnswerQuestion keeps its own time limit.
        if (mThisAnswer != Answer::Timeout && !mAnswered && inState >= kThinkSeconds) AnswerQuestion(inState);
        return;
    }

    std::string why;
    const std::string wanted = WantedButton(why);
    if (wanted.empty()) return;
    // A screen that takes no taps yet (the loss screen's first moments): as a player, wait.
    if (Showing(ResultLosePanel::kInputGuardName)) return;
    if (Node* button = Showing(wanted)) {
        if (state == EGameState::Video) Log::Info("autoplay: the replay has played to its end; closing it");
        Tap(*button);
        return;
    }
    // Reached only when the wanted button is not showing. The time is counted from entering the
    // state, not from the last tap.
    if (!why.empty() && inState > kGiveUpSeconds) {
        Stop(fmt::format("autoplay: {0} ({1}) did not appear in {2} s in state {3}; stopping", why, wanted,
                          kGiveUpSeconds, ToString(state)));
    }
}

void AutoplayBot::AnswerQuestion(float inState) {
    const auto& question = mManager.GameEngine()->GameQuestion;
    if (!question) return;
    const std::string kind(question->TypeName());
    // Null means the kind has neither a move of its own nor a right value to look for, so waiting
    // longer would not help and the run stops at once.
    const BotAnswers::MoveFn move = BotAnswers::For(*question);
    if (!move) {
        Stop(fmt::format("autoplay: the bot cannot answer a {0} question; stopping", kind));
        return;
    }
    // An Acted step leaves mAnswered false, so Update calls again after the settle time; a drag
    // answer can thus take several rounds. Committed ends the rounds for this state.
    switch (move(GetScene()->Root(), *question, mThisAnswer == Answer::Right)) {
        case BotAnswers::Step::Committed:
            mAnswered = true;
            Log::Info(fmt::format("autoplay: answered the {0} question {1}", kind,
                                  mThisAnswer == Answer::Right ? "right" : "wrong"));
            [[fallthrough]];
        case BotAnswers::Step::Acted: Settle(); return;
        case BotAnswers::Step::NotShown:
            // With 1 s to think and 2 s of grace, the run stops once 3 s in the state have passed
            // with nothing to act on.
            if (inState >= kThinkSeconds + kNoScreenSeconds)
                Stop(fmt::format("autoplay: no answer screen shows anything to answer this {0} question; stopping",
                                 kind));
            return;
    }
}

void AutoplayBot::Stop(const std::string& why) {
    // Set before the callback, so no later Update makes a move or reports a second time.
    mStopped = true;
    mStop(why);
}
