// A behaviour attached to a node. The scene calls Awake when the component is
// first in the scene and active, Start before its first Update, Update once a
// frame while it is enabled and its node is active, and OnDestroy when it goes.
// Routines started here end when the component is destroyed.
#pragma once

#include <memory>

#include "platform/core/Routine.h"

class Node;
class Scene;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The default marks the component as one without per-frame work: the scene
    // calls it no more.
    virtual void Update() { mUpdateIsEmpty = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    Node* GetNode() const { return mNode; }
    Scene* GetScene() const;
    bool enabled = true;
    bool IsActiveAndEnabled() const;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle) { handle.Stop(); }
    void StopAllRoutines();

    std::weak_ptr<const void> Life() const { return mLife; }

private:
    friend class Node;
    friend class Scene;
    Node* mNode = nullptr;
    bool mAwoken = false;
    bool mStarted = false;
    bool mEnabledCalled = false;
    bool mDestroyCalled = false;
    bool mUpdateIsEmpty = false;
    std::shared_ptr<const int> mLife = std::make_shared<const int>(0);
};
