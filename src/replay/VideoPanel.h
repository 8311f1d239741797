// The base of the replay screens: a play screen that shows the question that
// was asked and the replayed level's number, with a replay button (hidden while
// a playback runs) and a close button back to the menu. The screen hands its
// map the marks of its kind (ReplayMarker); the screens of each kind write the
// question and may add marks of their own.
#pragma once

#include <any>
#include <memory>

#include "engine/GameEngine.h"
#include "field/MapView.h"
#include "flow/GameManager.h"
#include "screens/FightPanel.h"

class Button;
class Node;
class Text;

class VideoPanel : public FightPanel {
public:
    Text* _QuestionText = nullptr;
    Button* _ReplayBtn = nullptr;
    // May be absent: the card shown when a playback ends, stating the answer.
    Node* _AnswerCardGO = nullptr;
    Text* _AnswerCardText = nullptr;
    static constexpr const char* kAnswerPrefix = "正确答案：";

    void OnEnter(const std::any& param) override;
    void OnExit() override;
    void OnDestroy() override;

    void onReplayBtnClicked();
    void OnColseBtnClicked();

    // Whether a playback runs: from its StartPlay to its FinishPlay.
    bool IsPlaying() const { return mPlaying; }

protected:
    void StartPlay() override;
    void FinishPlay() override;
    // "Level " and the recorded level, counted from 1.
    void RefreshLevel() override;
    // Writes the question into _QuestionText.
    virtual void RefreshQuestion() {}
    // The right answer in words, for the closing card; empty shows no card.
    virtual std::string AnswerWords() const { return {}; }
    // The marks the map puts on each replayed animal; none by default.
    virtual MapView::ReplayMarker ReplayMarker() const { return {}; }
    // Plays the recorded level again from its first command.
    virtual void Replay();

    // The play engine's current question as a Q, or null when it is not one.
    template <class Q>
    static std::shared_ptr<Q> CurrentQuestion() {
        ::GameEngine* engine = Engine();
        return engine ? std::dynamic_pointer_cast<Q>(engine->GameQuestion) : nullptr;
    }
    static ::GameEngine* Engine();

private:
    void ShowReplayBtn(bool shown);
    void ShowAnswerCard(bool shown);
    // Leaving the replay state (the close button, or any other way) ends the
    // playback's field that frame: no animal walks on under the menu.
    void GameManager_OnStateChanged(EGameState from, EGameState to);
    void UnsubscribeState();
    bool mPlaying = false;
    GameManager* mManager = nullptr;
    std::weak_ptr<const void> mManagerLife;
};
