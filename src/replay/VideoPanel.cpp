// The replay screen's entry, its playback hooks and its two buttons.
#include "replay/VideoPanel.h"

#include <fmt/format.h>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

::GameEngine* VideoPanel::Engine() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->GameEngine() : nullptr;
}

void VideoPanel::OnEnter(const std::any& param) {
    FightPanel::OnEnter(param);
    RefreshQuestion();
    Log::Info(fmt::format("{0}: {1}", GetNode()->name, _LevelText ? _LevelText->text : std::string()));
    // The flow starts the playback right after the push: no replay is offered before it has run.
    ShowReplayBtn(false);
}

void VideoPanel::RefreshLevel() {
    ::GameEngine* engine = Engine();
    if (_LevelText && engine) _LevelText->text = "Level " + std::to_string(engine->VideoLevelIdx + 1);
}

void VideoPanel::StartPlay() {
    mPlaying = true;
    ShowReplayBtn(false);
}

void VideoPanel::FinishPlay() {
    mPlaying = false;
    ShowReplayBtn(true);
}

void VideoPanel::ShowReplayBtn(bool shown) {
    if (_ReplayBtn) _ReplayBtn->GetNode()->SetActive(shown);
}

void VideoPanel::onReplayBtnClicked() {
    // Pressed only between playbacks; a second press before the next StartPlay is one replay.
    if (mPlaying) return;
    ShowReplayBtn(false);
    Replay();
}

void VideoPanel::Replay() {
    if (::GameEngine* engine = Engine()) engine->PlayVideo();
}

void VideoPanel::OnColseBtnClicked() {
    if (GameManager* manager = GameManager::Instance()) manager->ChangeState(EGameState::Ready);
}
