// The start every run of the game shares, on the desktop, headless and in the
// browser: the random seed, the save store, the content read and checked, and
// the main scene built over it with the screens of every question kind. Each
// problem of the content goes to standard error; content that cannot be played
// (no playable level, a broken rule, a kind without its screens) does not start.
#pragma once

#include <memory>
#include <string>

#include "platform/core/KeyValueStore.h"
#include "platform/core/Scene.h"
#include "scene/MainScene.h"

class GameBoot {
public:
    struct Settings {
        unsigned long long seed = 0;
        std::unique_ptr<KeyValueStore> store;
        std::string contentDir;
    };

    // The scene with the main scene built under it into `main`, or null with `error`.
    static std::unique_ptr<Scene> Start(Settings settings, MainScene& main, std::string& error);
};
