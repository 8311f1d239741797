// Carries out an input script over the frames of a run: waits in frame time
// (which runs on while the game is paused), taps and drags through the real
// pointer path, keys through the key queue, answers, checks the game state
// and takes screenshots. A command that cannot be carried out (no such node, an
// unexpected state) ends the run as failed, naming the script line.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class GameManager;

class ScriptRunner : public Component {
public:
    struct Hooks {
        std::function<void(const std::string& file)> screenshot;
        std::function<void()> quit;
        std::function<void(const std::string& why)> fail;
    };

    ScriptRunner(GameManager& manager, std::string file, std::vector<ScriptCommand> commands, Hooks hooks);

    void Update() override;
    bool Finished() const { return mNext >= mCommands.size(); }

private:
    bool Run(const ScriptCommand& cmd);
    Node* Find(const ScriptCommand& cmd, const std::string& name);

    GameManager& mManager;
    std::string mFile;
    std::vector<ScriptCommand> mCommands;
    Hooks mHooks;
    // Seconds between the moves of an answer that takes several (the order screen's drags).
    static constexpr float kMoveSeconds = 0.5f;

    size_t mNext = 0;
    bool mAnswering = false;
    int64_t mWaitUntil = -1;
    // Where a `hold` keeps the pointer down until `release`.
    std::optional<Vec2> mHeldAt;
    bool mFailed = false;
};
