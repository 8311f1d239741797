// Wiring of the scene objects that live as long as the game.
#include "scene/MainScene.h"

#include "engine/GameEngine.h"
#include "flow/AnswerRecorder.h"
#include "flow/GameManager.h"
#include "flow/IntroCards.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "scene/HeadViewBuilder.h"
#include "scene/Templates.h"
#include "scene/Widgets.h"
#include "screens/HeadView.h"
#include "effects/SoundManager.h"
#include "panels/UIManager.h"
#include "platform/core/Resources.h"
#include "screens/TapTapLoginPanel.h"

// Builds the tree of long-lived nodes under the scene's root and hands back plain pointers into
// it, so the returned struct is usable only while those nodes live. Templates are registered
// first, then the canvas and its layers, then the engine, whose pointers the manager receives.
// ShowStoreLogin later hangs one more screen on the same canvas.
MainScene MainScene::Build(Scene& scene, const GameContent& content) {
    RegisterAllTemplates();
    MainScene s;
    Node* canvasNode = scene.Root().AddChild("Canvas");
    canvasNode->size = {1080, 1920};
    s.canvas = canvasNode->AddComponent<Canvas>();

    Node* uiNode = Widgets::Fill(canvasNode, "UIManager");
    s.ui = uiNode->AddComponent<EasyUIManager::UIManager>();
    // Added after the UIManager node, since later siblings draw on top; swapped, panels would
    // cover the score.
    s.head = BuildHeadView(canvasNode);

    s.engine = scene.Root().AddChild("GameEngine")->AddComponent<GameEngine>();
    s.engine->_LevelListDataList = content.LevelLists;

    s.sound = scene.Root().AddChild("SoundManager")->AddComponent<SoundManager>();

    // The manager comes last, so that everything it reaches exists when it starts.
    s.manager = scene.Root().AddChild("GameManager")->AddComponent<GameManager>();
    s.manager->_UIMgr = s.ui;
    s.manager->_GameEngine = s.engine;
    s.manager->_HeadView = s.head;
    s.manager->_PassedLevelDescData = content.PassedLevelDesc;
    // The link runs both ways, so it waits until engine and manager both exist.
    s.engine->SetHost(s.manager);
    // This and IntroCards take the manager by reference at construction, so neither can be created
    // before it.
    s.recorder = scene.Root().AddChild("AnswerRecorder")->AddComponent<AnswerRecorder>(*s.manager);
    s.intro = scene.Root().AddChild("IntroCards")->AddComponent<IntroCards>(*s.manager);
    return s;
}

TapTapLoginPanel* MainScene::ShowStoreLogin(StoreAccountService& service, const std::string& clientId) const {
    Node* node = Resources::Instantiate("Prefabs/UI/Panels/TapTapLoginPanel", canvas->GetNode());
    // A missing node or component yields null, which callers must check.
    auto* panel = node ? node->GetComponent<TapTapLoginPanel>() : nullptr;
    if (!panel) return nullptr;
    panel->your_client_id = clientId;
    // Only the address is kept, so the service must outlive the panel's use of it.
    panel->_Service = &service;
    return panel;
}
