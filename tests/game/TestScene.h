// The main scene's objects as the game tests need them, built under a harness
// root: the canvas with the panel stack (and the score header when asked for),
// the play engine over the given levels, the sound manager, and the game
// manager over the given milestones, wired as the real main scene wires them.
// The manager starts on the first frame the test steps.
#pragma once

#include <memory>
#include <vector>

#include "config/PassedLevelDescCfg.h"
#include "engine/GameEngine.h"
#include "flow/GameManager.h"
#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"
#include "scene/HeadViewBuilder.h"
#include "scene/Widgets.h"
#include "screens/SoundManager.h"
#include "panels/UIManager.h"

struct TestScene {
    struct Options {
        bool canvas = true;
        bool headView = false;
        bool sound = true;
    };

    Node* canvasNode = nullptr;
    EasyUIManager::UIManager* ui = nullptr;
    HeadView* head = nullptr;
    GameEngine* engine = nullptr;
    GameManager* gm = nullptr;

    // Canvas, panel stack and engine; the manager comes with AddManager.
    static TestScene Begin(Node& root, Options options) {
        TestScene s;
        Node* parent = &root;
        if (options.canvas) {
            s.canvasNode = root.AddChild("Canvas");
            s.canvasNode->size = {1080, 1920};
            s.canvasNode->AddComponent<Canvas>();
            parent = s.canvasNode;
        }
        s.ui = (options.canvas ? Widgets::Fill(parent, "UIManager") : root.AddChild("UIManager"))
                   ->AddComponent<EasyUIManager::UIManager>();
        if (options.headView && s.canvasNode) s.head = BuildHeadView(s.canvasNode);
        s.engine = root.AddChild("GameEngine")->AddComponent<GameEngine>();
        if (options.sound) root.AddChild("SoundManager")->AddComponent<SoundManager>();
        return s;
    }

    void AddManager(Node& root, std::vector<LevelCfgPtr> levels, const std::vector<PassedLevelDescCfg>& milestones = {}) {
        auto list = std::make_shared<LevelListData>();
        list->List = std::move(levels);
        engine->_LevelListDataList = {list};
        gm = root.AddChild("GameManager")->AddComponent<GameManager>();
        gm->_UIMgr = ui;
        gm->_GameEngine = engine;
        gm->_HeadView = head;
        gm->_PassedLevelDescData = std::make_shared<PassedLevelDescData>();
        for (const auto& m : milestones)
            gm->_PassedLevelDescData->PassedLevelDescCfgList.push_back(std::make_shared<PassedLevelDescCfg>(m));
    }

    static TestScene Build(Node& root, std::vector<LevelCfgPtr> levels, Options options,
                           const std::vector<PassedLevelDescCfg>& milestones = {}) {
        TestScene s = Begin(root, options);
        s.AddManager(root, std::move(levels), milestones);
        return s;
    }
};
