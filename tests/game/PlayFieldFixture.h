// Shared set-up of the play field and play screen tests: a headless harness at
// 60 frames a second with the main scene (whose canvas's contact stage meets
// animals and food) over an in-memory store; the levels come with Boot.
#pragma once

#include "TestScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/GameDefine.h"
#include "config/LevelListData.h"
#include "config/StatQuestionCfg.h"
#include "engine/GameEngine.h"
#include "field/AnimalView.h"
#include "field/FoodView.h"
#include "field/MapView.h"
#include "flow/GameManager.h"
#include "model/CreateAnimalGameCommand.h"
#include "model/CreateFoodGameCommand.h"
#include "platform/backend/headless/HeadlessPlatform.h"
#include "platform/core/Harness.h"
#include "platform/core/Log.h"
#include "platform/core/MemoryKeyValueStore.h"
#include "platform/core/Random.h"
#include "platform/ui/Canvas.h"
#include "scene/FieldViewTemplates.h"
#include "scene/Templates.h"
#include "scene/Widgets.h"
#include "panels/UIManager.h"
#include "SeenIntroCards.h"

namespace field_test {

using Model::Animal::Animal;
using Model::Animal::AnimalPtr;
using Model::Animal::EAnimalType;
using Model::Food::EFoodType;
using Model::Food::FoodPtr;

inline AnimalPtr MakeAnimal(EAnimalType type, bool withFood = false) {
    auto animal = std::make_shared<Animal>();
    animal->Type = type;
    animal->IsWithFood = withFood;
    return animal;
}

inline Command::GameCommandPtr AnimalCmd(AnimalPtr animal, std::string begin, std::string end) {
    return std::make_shared<Command::CreateAnimalGameCommand>(std::move(animal), std::move(begin), std::move(end));
}

inline Command::GameCommandPtr FoodCmd(EFoodType type, std::string pos) {
    return std::make_shared<Command::CreateFoodGameCommand>(std::make_shared<Model::Food::Food>(type), std::move(pos));
}

class PlayFieldTest : public ::testing::Test {
protected:
    std::unique_ptr<KeyValueStore> previousStore = KeyValueStore::Install(StoreWithIntroCardsSeen());
    HeadlessPlatform platform;
    Harness harness{60};
    TestScene scene;
    Node* canvasNode = nullptr;
    EasyUIManager::UIManager* ui = nullptr;
    GameEngine* engine = nullptr;
    GameManager* gm = nullptr;
    LogCapture log;

    void SetUp() override {
        Random::Seed(11);
        scene = TestScene::Build(harness.GetScene(), {});
        canvasNode = scene.canvasNode;
        ui = scene.ui;
        engine = scene.engine;
        gm = scene.gm;
    }
    void TearDown() override { KeyValueStore::Install(std::move(previousStore)); }

    // Starts the manager over these levels (its first frame: Ready, tunables copied).
    void Boot(std::vector<LevelCfgPtr> levels) {
        engine->SetLevelLists(TestScene::Content(std::move(levels)).LevelLists);
        harness.StepFrame();
    }
    void Boot() { Boot({CountingLevel(3)}); }

    static LevelCfgPtr CountingLevel(int32_t totalCount) {
        auto cfg = std::make_shared<LevelCfg>();
        cfg->TotalCount = totalCount;
        cfg->AnimalTypeCount = 1;
        cfg->QuestionCfgList = {std::make_shared<StatQuestionCfg>()};
        return cfg;
    }

    // A map on the canvas, laid out by the canvas's first frame, its pickups
    // reported to the engine as the play screen reports them.
    MapView* AddMap() {
        MapView* map = BuildMapView(canvasNode);
        map->OnFoodPickedUp.Add(engine, &GameEngine::OnAnimalFoodTrigger);
        harness.StepFrame();
        return map;
    }

    template <class T>
    static std::vector<T*> ViewsOn(const Node& node) {
        std::vector<T*> out;
        for (const auto& child : node.Children())
            if (auto* v = child->GetComponent<T>()) out.push_back(v);
        return out;
    }

    static bool Near(Vec3 a, Vec3 b, float tolerance = 0.5f) {
        return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
    }

    int64_t Frames(double seconds) const { return static_cast<int64_t>(seconds * harness.Fps() + 0.5); }
};

}  // namespace field_test
