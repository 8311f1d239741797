// Plays the game through its real screens, as a player with a mouse would: it
// taps the menu's start button, answers every question (right, wrong, or not at
// all) one second after the answer screen appears, each kind as BotAnswers
// says, goes on past every intro card and the milestone and final screens, and on the loss screen
// revives, plays again, goes to the menu or watches the replay to its end and
// closes it. Playing at random, it draws right, wrong or no answer for every
// question and one of the four loss-screen choices for every loss, from a source
// of its own seeded by the run's seed. When a screen it needs never shows its
// button, it stops the run with a message naming what is missing.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "flow/EGameState.h"
#include "platform/core/Component.h"
#include "platform/core/SeededRandom.h"

class GameManager;

class AutoplayBot : public Component {
public:
    // In the order of CommandLine::kAutoplayValues and kOnLoseValues, whose names they parse.
    enum class Answer { Right, Wrong, Timeout, Random };
    enum class OnLose { Revive, Again, Menu, Video };

    static bool ParseAnswer(const std::string& text, Answer& out);
    static bool ParseOnLose(const std::string& text, OnLose& out);

    // `seed` feeds the draws of Answer::Random only; the game's own random source is left alone.
    AutoplayBot(GameManager& manager, Answer answer, OnLose onLose, std::function<void(const std::string&)> stop,
                uint64_t seed = 0);

    void Update() override;

    // Starts the menu's daily parade instead of a main run.
    bool playDaily = false;

    // The intro cards' button the bot taps on each card (it never skips them).
    static constexpr const char* kIntroCardButton = "GotItBtn";
    // Seconds the bot waits on an answer screen before it answers.
    static constexpr float kThinkSeconds = 1.0f;
    // Seconds a screen may take to show the button the bot needs.
    static constexpr float kGiveUpSeconds = 10.0f;
    // Seconds after its think time an answer screen may take to show something to answer.
    static constexpr float kNoScreenSeconds = 2.0f;

private:
    // The button to tap in the current state, or "" to wait; `why` names what is awaited.
    std::string WantedButton(std::string& why);
    // One move toward the answer, by the question's kind (BotAnswers).
    void AnswerQuestion(float inState);
    // The topmost active node of that name, searched for again only after the tree changed.
    Node* Showing(std::string_view name);
    void Tap(Node& node);
    // The answer and loss-screen choice for the state just entered: fixed, or drawn.
    void DrawFor(EGameState state);
    bool ReplayScreenExists() const;
    // No move before the screens have had a moment to follow the last one.
    void Settle();
    void Stop(const std::string& why);

    GameManager& mManager;
    Answer mAnswer;
    OnLose mOnLose;
    SeededRandom mDraws;
    Answer mThisAnswer;
    OnLose mThisOnLose;
    std::function<void(const std::string&)> mStop;
    EGameState mState = EGameState::Pause;
    int64_t mStateSince = 0;
    int64_t mQuietUntil = 0;
    bool mAnswered = false;
    bool mStopped = false;
    std::map<std::string, Node*, std::less<>> mFound;
    uint64_t mFoundVersion = 0;
};
