// The scene: a root node with everything under it, the routine and tween runners,
// the end-of-frame destroy list and the frame loop. One frame runs, in order:
// input stage, component Update, routines, tweens, trigger-contact stage,
// end-of-frame destroys, render stage (routines and tweens stand still while
// the clock is paused). Backends and the UI toolkit fill the
// stages; the core knows nothing of them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Node.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/TweenRunner.h"

enum class FrameStage { Input, Contacts, Render };

class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // The scene running now (the latest one made that still lives).
    static Scene* Current();

    Node& Root() { return *mRoot; }
    // First node of that name anywhere in the scene.
    Node* Find(std::string_view name, bool activeOnly = false) { return mRoot->Find(name, activeOnly); }

    // Runs one frame, `deltaMicros` after the previous one.
    void Frame(int64_t deltaMicros);

    // Destroys at the end of the current frame (or of the next one, between frames).
    void Destroy(Node* node);
    void Destroy(Component* component);
    // Destroys now: components get OnDestroy, routines end, tweens die.
    void DestroyImmediate(Node* node);

    // Adds work to a stage of every frame; returns its id for RemoveStage.
    int AddStage(FrameStage stage, std::function<void()> work);
    void RemoveStage(int id);

    RoutineRunner& Routines() { return mRoutines; }
    TweenRunner& Tweens() { return mTweens; }

    // Counts changes to the tree's shape, order, activation and components; lists
    // built from the tree stand while it is unchanged.
    uint64_t TreeVersion() const { return mTreeVersion; }

private:
    friend class Node;
    void RunStage(FrameStage stage);
    void UpdateComponents();
    void FlushDestroys();

    struct StageWork {
        int id;
        FrameStage stage;
        std::function<void()> work;
    };
    struct Pending {
        Node* node = nullptr;
        Component* component = nullptr;
        std::weak_ptr<const void> life;
    };

    struct Updatable {
        Component* component;
        std::weak_ptr<const void> life;
    };

    RoutineRunner mRoutines;
    TweenRunner mTweens;
    std::unique_ptr<Node> mRoot;
    std::vector<Pending> mPending;
    std::vector<StageWork> mStages;
    int mNextStageId = 0;
    uint64_t mTreeVersion = 1;
    // The components of active nodes in tree order, as of mUpdatablesVersion.
    std::vector<Updatable> mUpdatables;
    uint64_t mUpdatablesVersion = 0;
    Scene* mPrevious = nullptr;
};
