// The replay screen's entry, its playback hooks and its two buttons.
#include "replay/VideoPanel.h"

#include <fmt/format.h>
#include <string>

#include "effects/SoundManager.h"
#include "field/MapView.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

::GameEngine* VideoPanel::Engine() {
    // Either the manager or its engine may be null, so callers have to check the result.
    GameManager* manager = GameManager::Instance();
    return manager ? manager->GameEngine() : nullptr;
}

void VideoPanel::OnEnter(const std::any& param) {
    FightPanel::OnEnter(param);
    // Drops a subscription left from an earlier entry, so that entering twice does not add the
    // handler twice.
    UnsubscribeState();
    if ((mManager = GameManager::Instance())) {
        mManagerLife = mManager->Life();
        mManager->OnStateChanged.Add(this, &VideoPanel::GameManager_OnStateChanged);
    }
    // ReplayMarker is virtual and is asked for once per entry, so the marks belong to the question
    // that is current at this moment.
    if (_MapView) _MapView->SetReplayMarker(ReplayMarker());
    RefreshQuestion();
    Log::Info(fmt::format("{0}: {1}", GetNode()->name, _LevelText ? _LevelText->text : std::string()));
    // The flow starts the playback right after the push: no replay is offered before it has run.
    ShowReplayBtn(false);
    ShowAnswerCard(false);
}

void VideoPanel::OnExit() {
    UnsubscribeState();
    // The map gets an empty marker, so this screen's marks do not stay set after it is left.
    if (_MapView) _MapView->SetReplayMarker({});
    FightPanel::OnExit();
}

void VideoPanel::OnDestroy() {
    UnsubscribeState();
    FightPanel::OnDestroy();
}

void VideoPanel::UnsubscribeState() {
    // The manager is used only while its life token holds. The fields are then cleared, so OnExit
    // and OnDestroy may both call this.
    if (mManager && !mManagerLife.expired()) mManager->OnStateChanged.Remove(this, &VideoPanel::GameManager_OnStateChanged);
    mManager = nullptr;
    mManagerLife.reset();
}

void VideoPanel::GameManager_OnStateChanged(EGameState from, EGameState to) {
    // Acts only on the step out of Video; entering it, or moving between two other states, changes
    // nothing here.
    if (from != EGameState::Video || to == EGameState::Video) return;
    // A playback cut short has not reached FinishPlay, so the flag is cleared here as well. The
    // replay button and the answer card are left as they are.
    mPlaying = false;
    if (_MapView) _MapView->StopAll();
    if (SoundManager* sound = SoundManager::Instance()) sound->StopPickupAudio();
}

void VideoPanel::RefreshLevel() {
    ::GameEngine* engine = Engine();
    // VideoLevelIdx counts from 0, so index 0 is shown as "Level 1".
    if (_LevelText && engine) _LevelText->text = "Level " + std::to_string(engine->VideoLevelIdx + 1);
}

void VideoPanel::StartPlay() {
    mPlaying = true;
    ShowReplayBtn(false);
    ShowAnswerCard(false);
}

void VideoPanel::FinishPlay() {
    mPlaying = false;
    // The button and the answer appear together, only once the playback has ended, so the answer
    // is not given away while it runs.
    ShowReplayBtn(true);
    ShowAnswerCard(true);
}

void VideoPanel::ShowAnswerCard(bool shown) {
    // AnswerWords is asked only when the card is to be shown. Empty words clear the text and hide
    // the card, so the prefix never stands alone.
    const std::string words = shown ? AnswerWords() : std::string();
    if (_AnswerCardText) _AnswerCardText->text = words.empty() ? std::string() : kAnswerPrefix + words;
    if (_AnswerCardGO) _AnswerCardGO->SetActive(!words.empty());
}

void VideoPanel::ShowReplayBtn(bool shown) {
    if (_ReplayBtn) _ReplayBtn->GetNode()->SetActive(shown);
}

void VideoPanel::onReplayBtnClicked() {
    // Pressed only between playbacks; a second press before the next StartPlay is one replay.
    if (mPlaying) return;
    // mPlaying stays false until StartPlay, so hiding the button is what covers the time in
    // between.
    ShowReplayBtn(false);
    Replay();
}

void VideoPanel::Replay() {
    // Only asks the engine to play; mPlaying and the card change in StartPlay. Subclasses call
    // this first and then clear what they drew.
    if (::GameEngine* engine = Engine()) engine->PlayVideo();
}

void VideoPanel::OnColseBtnClicked() {
    // Nothing is stopped here directly: the change from Video to Ready reaches
    // GameManager_OnStateChanged, which stops the map and the pickup sound.
    if (GameManager* manager = GameManager::Instance()) manager->ChangeState(EGameState::Ready);
}
