// The whole game as the program builds it: the shipped content and the main
// scene from MainScene::Build on a headless harness, over an in-memory store
// that outlives the scene, so a test can close the game and launch it again.
// The store is that of a player who has been through the intro cards (a test
// of them installs an empty one). Buttons are tapped through the real pointer
// path.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>

#include <memory>
#include <string>

#include "content/ContentLoader.h"
#include "flow/GameManager.h"
#include "platform/backend/headless/HeadlessPlatform.h"
#include "platform/core/Harness.h"
#include "platform/core/Log.h"
#include "platform/core/MemoryKeyValueStore.h"
#include "platform/core/Random.h"
#include "platform/ui/PointerScript.h"
#include "platform/ui/Text.h"
#include "scene/MainScene.h"
#include "SeenIntroCards.h"

struct MainSceneFixture : ::testing::Test {
    std::unique_ptr<KeyValueStore> previousStore = KeyValueStore::Install(StoreWithIntroCardsSeen());
    HeadlessPlatform platform;
    LogCapture log;
    GameContent content = ContentLoader::Load(ContentLoader::DefaultDir());
    std::unique_ptr<Harness> harness;
    MainScene scene;

    ~MainSceneFixture() override {
        harness.reset();
        KeyValueStore::Install(std::move(previousStore));
    }

    // Builds the main scene and runs its first frame: the manager starts and the menu is up.
    void Launch() {
        harness.reset();
        Random::Seed(5);
        harness = std::make_unique<Harness>(60);
        if (!content.Errors.empty()) {
            // A test goes on after Launch; without a scene it would only crash, so it stops here.
            throw std::runtime_error("the shipped content did not load from \"" + ContentLoader::DefaultDir() +
                                     "\": " + content.Errors.front().ToString());
        }
        scene = MainScene::Build(harness->GetScene(), content);
        harness->StepFrame();
    }
    GameManager* Manager() const { return scene.manager; }
    std::string Top() const {
        auto* top = scene.ui->Top();
        return top ? top->GetNode()->name : "";
    }
    Node* Find(const std::string& name) { return PointerScript::FindTopmost(harness->Root(), name); }
    // Taps the front-most active node of that name and runs the frame that delivers it.
    void Tap(const std::string& name) {
        Node* node = Find(name);
        ASSERT_NE(node, nullptr) << "no active node " << name;
        PointerScript::Tap(*node);
        harness->StepFrame();
    }
    std::string TextOf(const std::string& name) {
        Node* node = Find(name);
        Text* text = node ? node->GetComponent<Text>() : nullptr;
        return text ? text->text : "<no text " + name + ">";
    }
};
