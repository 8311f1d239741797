// Component helpers that reach the scene: routines and the activity check.
#include "platform/core/Component.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"

// Links a component's routines to the scene its node is in. Starting one without a scene logs an
// error and returns an empty handle, while stopping them without a scene does nothing.
Component::~Component() {
    if (Scene* scene = GetScene()) scene->Routines().StopAllOf(this);
}

Scene* Component::GetScene() const { return mNode ? mNode->GetScene() : nullptr; }

// The node is tested before it is used, so an unattached component counts as inactive.
bool Component::IsActiveAndEnabled() const { return enabled && mNode && mNode->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    Scene* scene = GetScene();
    if (!scene) {
        Log::Error("StartRoutine: the component is not in a scene; the routine does not run");
        return {};
    }
    return scene->Routines().Start(this, mLife, std::move(routine));
}

void Component::StopAllRoutines() {
    if (Scene* scene = GetScene()) scene->Routines().StopAllOf(this);
}
