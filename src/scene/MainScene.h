// The main scene: a canvas over the whole screen with, from back to front, the
// panel stack's node "UIManager" and the score header; beside them the play
// engine, the game manager and the sound manager, wired together and given the
// loaded content. Building it also registers every screen template.
#pragma once

#include <string>

#include "config/GameContent.h"

class AnswerRecorder;
class Canvas;
class GameEngine;
class GameManager;
class HeadView;
class IntroCards;
class Scene;
class SoundManager;
class StoreAccountService;
class TapTapLoginPanel;
namespace EasyUIManager {
class UIManager;
}

struct MainScene {
    Canvas* canvas = nullptr;
    EasyUIManager::UIManager* ui = nullptr;
    GameEngine* engine = nullptr;
    GameManager* manager = nullptr;
    SoundManager* sound = nullptr;
    HeadView* head = nullptr;
    IntroCards* intro = nullptr;
    AnswerRecorder* recorder = nullptr;

    // Builds the scene under `scene`'s root; the manager starts on the first frame.
    static MainScene Build(Scene& scene, const GameContent& content);

    // Puts the store login screen over everything (the menu at start), logging
    // in through `service` with `clientId`. It closes itself.
    TapTapLoginPanel* ShowStoreLogin(StoreAccountService& service, const std::string& clientId) const;
};
