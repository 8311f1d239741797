// The play screen: the map, the level number and the help line; it hands the
// engine's animal and food commands to its map while it is on the stack. The
// replay screens derive from it and refine its protected operations. Its pause
// button (clicked by Escape and by the window losing focus too) opens the pause
// card.
#pragma once

#include <any>
#include <memory>
#include <optional>

#include "config/LevelCfg.h"
#include "flow/FightPanelParam.h"
#include "model/GameCommand.h"
#include "panels/BasePanel.h"

class Button;
class GameEngine;
class MapView;
class StartCountDownView;
class Text;

class FightPanel : public EasyUIManager::BasePanel {
public:
    using Param = FightPanelParam;
    static const char* PanelName() { return "FightPanel"; }

    MapView* _MapView = nullptr;
    Text* _LevelText = nullptr;
    StartCountDownView* _StartCountDownView = nullptr;
    // May be absent from a template.
    Text* _HelpDescText = nullptr;
    // May be absent from a template (the replay screens have none).
    Button* _PauseBtn = nullptr;

    // `param` is a FightPanel::Param, or empty (the replay screens).
    void OnEnter(const std::any& param) override;
    void OnExit() override;
    void OnDestroy() override;

    void GameEngine_OnGameEngineEvent(const Command::GameCommandPtr& obj);
    void OnPauseBtnClicked();
    // Ends the map's play at once: nothing of it walks, takes food or sounds again.
    void StopField();

    const std::optional<Param>& GetParam() const { return mParam; }

protected:
    virtual void StartPlay() {}
    // The parade is over and its question comes: the food it left is for the
    // question to ask about, so the meadow no longer shows it.
    virtual void FinishPlay();
    virtual void RefreshLevel();
    virtual void RefreshHelpDesc();

    std::optional<Param> mParam;

private:
    void Unsubscribe();

    ::GameEngine* mEngine = nullptr;
    std::weak_ptr<const void> mEngineLife;
    std::weak_ptr<const void> mMapLife;  // the map the engine hears pickups from
};
