// The running game of the web build, which the test program's read-outs
// (TestReadouts.h) look into.
#pragma once

#include "scene/MainScene.h"

class Scene;

struct WebGame {
    MainScene main;
    Scene* scene = nullptr;

    static void SetCurrent(WebGame* game);
    static WebGame* Current();
};
