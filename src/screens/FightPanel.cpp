// The play screen's entry and exit, its command handling and its two labels.
#include "screens/FightPanel.h"

#include <string>

#include "effects/SoundManager.h"
#include "engine/GameEngine.h"
#include "field/MapView.h"
#include "flow/GameManager.h"
#include "platform/core/Node.h"
#include "platform/core/Tween.h"
#include "platform/ui/Text.h"
#include "screens/PausePanel.h"

namespace {
::GameEngine* CurrentEngine() {
    // Connects the engine to the map while the play screen is up. Engine commands arrive at one
    // handler, which passes animals and food on to the map, while the map's pickups go straight
    // back to the engine without passing through the panel. Both links are made in OnEnter and cut
    // by Unsubscribe. The life tokens taken there tell whether the engine and the map still exist
    // when the links are cut.
    GameManager* manager = GameManager::Instance();
    return manager ? manager->GameEngine() : nullptr;
}
}  // namespace

void FightPanel::OnEnter(const std::any& param) {
    // An empty or foreign parameter leaves mParam as it was, so a value set earlier survives.
    if (param.has_value())
        if (const auto* p = std::any_cast<Param>(&param)) mParam = *p;
    // Drops links left from an earlier entry, so that entering twice does not deliver each command
    // twice.
    Unsubscribe();
    if ((mEngine = CurrentEngine())) {
        mEngineLife = mEngine->Life();
        mEngine->OnGameEngineEvent.Add(this, &FightPanel::GameEngine_OnGameEngineEvent);
        if (_MapView) {
            mMapLife = _MapView->Life();
            _MapView->OnFoodPickedUp.Add(mEngine, &GameEngine::OnAnimalFoodTrigger);
        }
    }
    RefreshLevel();
    RefreshHelpDesc();
}

void FightPanel::OnExit() { Unsubscribe(); }

// A screen that goes without being popped (the scene ends) must not stay subscribed.
void FightPanel::OnDestroy() { Unsubscribe(); }

void FightPanel::Unsubscribe() {
    if (mEngine && !mEngineLife.expired())
        mEngine->OnGameEngineEvent.Remove(this, &FightPanel::GameEngine_OnGameEngineEvent);
    // The engine is only compared here, so it may be gone already.
    if (mEngine && _MapView && !mMapLife.expired())
        _MapView->OnFoodPickedUp.Remove(mEngine, &GameEngine::OnAnimalFoodTrigger);
    // Clearing the engine makes a second call harmless, as when OnDestroy follows OnExit.
    mEngine = nullptr;
    mEngineLife.reset();
    mMapLife.reset();
}

void FightPanel::GameEngine_OnGameEngineEvent(const Command::GameCommandPtr& obj) {
    if (!obj) return;
    switch (obj->Head) {
        case Command::ECmdHead::StartPlay:
            // Every playback numbers its counted animals from 1.
            if (_MapView) _MapView->ResetAnimalCntForVideo();
            // Runs after the map's counter is reset, so an override of StartPlay already finds the
            // numbering restarted.
            StartPlay();
            break;
        case Command::ECmdHead::FinishPlay: FinishPlay(); break;
        case Command::ECmdHead::CreateAnimal:
            if (_MapView) _MapView->CreateAnimal(obj);
            break;
        case Command::ECmdHead::CreateFood:
            if (_MapView) _MapView->CreateFood(obj);
            break;
        default: break;
    }
}

void FightPanel::FinishPlay() {
    if (_MapView) _MapView->HideFood();
}

void FightPanel::OnPauseBtnClicked() { PausePanel::PauseGame(); }

void FightPanel::StopField() {
    if (_MapView) _MapView->StopAll();
    if (SoundManager* sound = SoundManager::Instance()) sound->StopPickupAudio();
}

void FightPanel::RefreshLevel() {
    // A label given in the parameter wins over the engine's number and may carry rich text tags.
    if (_LevelText && mParam && !mParam->LevelText.empty()) {
        _LevelText->richText = true;
        _LevelText->text = mParam->LevelText;
        return;
    }
    ::GameEngine* engine = CurrentEngine();
    // The index counts from zero, so the first level reads "Level 1".
    if (_LevelText && engine) _LevelText->text = "Level " + std::to_string(engine->LevelIdx() + 1);
}

void FightPanel::RefreshHelpDesc() {
    if (!_HelpDescText || !mParam || !mParam->LevelCfg || !mParam->LevelCfg->IsHelpStr) return;
    const auto& list = mParam->LevelCfg->QuestionCfgList;
    std::string text;
    // A single question shows its title and description; several show only their titles, so A, B
    // and C become "A、B、C".
    if (list.size() == 1) {
        if (list[0]) text = list[0]->GetTitle() + ":" + list[0]->GetDesc();
    } else {
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i]) text += list[i]->GetTitle();
            if (i + 1 < list.size()) text += "、";
        }
    }
    Text* label = _HelpDescText;
    label->richText = true;
    // The tween passes the text to show to the lambda, which holds the label itself and needs
    // nothing from the panel.
    Tween::Text(label->GetNode(), std::move(text), 1.0f, [label](const std::string& shown) { label->text = shown; });
}
