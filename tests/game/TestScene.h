// The main scene for the game tests, made by the production builder
// (MainScene::Build, which also registers every template) over the given levels
// and milestones, under a harness's scene. The manager starts on the first frame
// the test steps.
#pragma once

#include <memory>
#include <vector>

#include "config/GameContent.h"
#include "config/PassedLevelDescCfg.h"
#include "engine/GameEngine.h"
#include "flow/GameManager.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "scene/MainScene.h"
#include "effects/SoundManager.h"
#include "panels/UIManager.h"

struct TestScene {
    Node* canvasNode = nullptr;
    EasyUIManager::UIManager* ui = nullptr;
    HeadView* head = nullptr;
    GameEngine* engine = nullptr;
    GameManager* gm = nullptr;
    SoundManager* sound = nullptr;

    // Content of one level list holding `levels`, and the milestone bands.
    static GameContent Content(std::vector<LevelCfgPtr> levels, const std::vector<PassedLevelDescCfg>& milestones = {}) {
        GameContent content;
        auto list = std::make_shared<LevelListData>();
        list->List = std::move(levels);
        content.LevelLists = {list};
        for (const auto& m : milestones)
            content.PassedLevelDesc->PassedLevelDescCfgList.push_back(std::make_shared<PassedLevelDescCfg>(m));
        return content;
    }

    static TestScene Build(Scene& scene, std::vector<LevelCfgPtr> levels,
                           const std::vector<PassedLevelDescCfg>& milestones = {}) {
        const MainScene main = MainScene::Build(scene, Content(std::move(levels), milestones));
        TestScene s;
        s.canvasNode = main.canvas->GetNode();
        s.ui = main.ui;
        s.head = main.head;
        s.engine = main.engine;
        s.gm = main.manager;
        s.sound = main.sound;
        return s;
    }
};
