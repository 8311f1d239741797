// Records every answered question in the answer history, at one place of the
// flow: the game manager's state changes. Entering QuestionAnswer notes the
// level, the question's kind, the score so far and the time; leaving it for
// Win (right) or MaybeLose (wrong, or out of time) appends the answer. The
// answer time runs to the frame the answer screen took the answer (its
// OnAnswered: a commit, or the end of the countdown), not to the end of its
// animation.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

#include "flow/AnswerHistory.h"
#include "flow/EGameState.h"
#include "platform/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Singleton.h"

class GameManager;

class AnswerRecorder : public Component, public Singleton<AnswerRecorder> {
public:
    explicit AnswerRecorder(GameManager& manager) : _GameManager(&manager) {}

    AnswerHistory& History() { return mHistory; }
    // Raised with each answer once it is in the history, and what the player
    // chose (the answered event's value; null when the time ran out).
    Event<const AnswerRecord&, const nlohmann::json&> Answered;

    void Awake() override;
    ~AnswerRecorder() override;

private:
    struct Asked {
        int32_t level;
        KindId kind;
        int32_t sorceBefore;
        int32_t add;
        int64_t startMicros;
        std::optional<int64_t> answeredMicros;
        nlohmann::json chosen;
    };
    void OnStateChanged(EGameState from, EGameState to);
    void OnAnswered(const nlohmann::json& chosen);

    GameManager* _GameManager;
    AnswerHistory mHistory;
    std::optional<Asked> mAsked;
    GameManager* mSubscribed = nullptr;
};
