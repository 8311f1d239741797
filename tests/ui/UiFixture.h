// A headless UI scene for the widget tests: a harness stepping frames, the
// headless platform installed, and a canvas on a 1080x1920 screen (one canvas
// unit per pixel, so screen point (540, 960) is world (0, 0)).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/backend/PointerQueue.h"
#include "platform/backend/headless/HeadlessPlatform.h"
#include "platform/core/Harness.h"
#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerScript.h"

struct UiFixture : ::testing::Test {
    Harness harness;
    HeadlessPlatform platform;
    Canvas* canvas = nullptr;

    UiFixture() {
        PointerQueue::Main().Clear();
        canvas = harness.Root().AddChild("Canvas")->AddComponent<Canvas>();
        harness.StepFrame();
    }
    ~UiFixture() override { PointerQueue::Main().Clear(); }

    Node& CanvasNode() { return *canvas->GetNode(); }

    // A node with a plain image (a hit-test target) at a local position.
    Node* Box(Node* parent, const std::string& name, Vec2 at, Vec2 size) {
        Node* n = parent->AddChild(name);
        n->SetLocalPosition({at.x, at.y, 0});
        n->size = size;
        n->AddComponent<Image>();
        return n;
    }
    // Screen pixels of a world point on this fixture's canvas.
    static Vec2 Screen(Vec2 world) { return {540 + world.x, 960 + world.y}; }
};
