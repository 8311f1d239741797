// The pause card: while it is up the clock is paused (no game time passes, so
// the play, the answer countdown, the recording and the score go on afterwards
// as if there had been no pause), the music holds where it is, and an opaque
// cover hides the map. Its
// continue button closes it; its back-to-menu button ends the level in play
// and shows the menu, where the run in progress is offered again. The play
// screen's pause button, Escape and the window losing focus open it.
#pragma once

#include "panels/BasePanel.h"

class GameManager;

class PausePanel : public EasyUIManager::BasePanel {
public:
    static const char* PanelName() { return "PausePanel"; }

    // A run's level is on screen (its play or its question) and not paused yet.
    static bool CanPause(const GameManager& manager);
    // Opens the card when CanPause; true when it did.
    static bool Pause(GameManager& manager);
    // The same for the game's manager, if there is one: what pause buttons do.
    static void PauseGame();

    void OnEnter(const std::any& param) override;
    void OnExit() override;
    void OnDestroy() override;
    void OnResumeBtnClicked();
    void OnBackMenuBtnClicked();

private:
    void Unpause();
    bool mPausing = false;
};
