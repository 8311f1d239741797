// The frame loop and destruction.
#include "platform/core/Scene.h"

#include "platform/core/Clock.h"
#include "platform/core/FrameCaches.h"
#include "platform/core/Log.h"

namespace {
Scene*& CurrentScene() {
    static Scene* scene = nullptr;
    return scene;
}
}  // namespace

Scene::Scene() : mRoot(std::make_unique<Node>("Root")) {
    mPrevious = CurrentScene();
    CurrentScene() = this;
    mRoot->SetSceneRecursive(this);
}

Scene::~Scene() {
    // Nodes go first, while the runners they reach in OnDestroy still exist.
    mRoot.reset();
    if (CurrentScene() == this) CurrentScene() = mPrevious;
}

Scene* Scene::Current() { return CurrentScene(); }


void Scene::Frame(int64_t deltaMicros) {
    Clock::Main().Advance(deltaMicros);
    // A pause asked for in this frame's input holds the frames after it: this one
    // has already taken its time.
    const bool paused = Clock::Main().FramePaused();
    RunStage(FrameStage::Input);
    UpdateComponents();
    // A paused clock holds every routine and tween where it is, even one waiting
    // only for the next frame.
    if (!paused) {
        mRoutines.Tick();
        mTweens.Tick(Clock::Main().DeltaMicros());
    }
    RunStage(FrameStage::Contacts);
    FlushDestroys();
    RunStage(FrameStage::Render);
}

void Scene::UpdateComponents() {
    // Components added during this pass wait for the next frame: the list is the
    // tree as it stood when the pass began, kept from frame to frame until it changes.
    if (!FrameCaches::Enabled() || mUpdatablesVersion != mTreeVersion) {
        std::vector<Component*> all;
        mRoot->GetComponentsInChildren(all, false);
        mUpdatables.clear();
        mUpdatables.reserve(all.size());
        for (Component* c : all)
            if (!FrameCaches::Enabled() || !c->mUpdateIsEmpty) mUpdatables.push_back({c, c->Life()});
        mUpdatablesVersion = mTreeVersion;
    }
    // Starts and updates may change the tree; the list is rebuilt in the next pass only.
    // IsActiveAndEnabled, spelled out for this hot loop: a listed component has its node.
    auto live = [](const Component* c) { return c->enabled && c->mNode && c->mNode->ActiveInHierarchy(); };
    const bool skipEmpty = FrameCaches::Enabled();
    for (const Updatable& u : mUpdatables) {
        if (u.life.expired()) continue;
        Component* c = u.component;
        if (skipEmpty && c->mUpdateIsEmpty) continue;
        if (!live(c) || c->GetNode()->IsDestroyPending()) continue;
        if (!c->mStarted) {
            c->mStarted = true;
            c->Start();
            if (u.life.expired() || !live(c)) continue;
        }
        c->Update();
    }
}

void Scene::Destroy(Node* node) {
    if (!node) return;
    if (node == mRoot.get()) {
        Log::Error("Destroy: the scene root cannot be destroyed");
        return;
    }
    if (node->mDestroyPending) return;
    node->mDestroyPending = true;
    mPending.push_back({node, nullptr, node->Life()});
}

void Scene::Destroy(Component* component) {
    if (!component) return;
    mPending.push_back({nullptr, component, component->Life()});
}

void Scene::DestroyImmediate(Node* node) {
    if (!node) return;
    if (node == mRoot.get()) {
        Log::Error("DestroyImmediate: the scene root cannot be destroyed");
        return;
    }
    std::unique_ptr<Node> owned = node->Detach();
    owned.reset();
}

void Scene::FlushDestroys() {
    // OnDestroy handlers may ask for more destroys; those wait for the next frame.
    auto pending = std::move(mPending);
    mPending.clear();
    for (auto& p : pending) {
        if (p.life.expired()) continue;
        if (p.node)
            DestroyImmediate(p.node);
        else if (Node* owner = p.component->GetNode())
            owner->RemoveComponent(p.component);
    }
}

int Scene::AddStage(FrameStage stage, std::function<void()> work) {
    mStages.push_back({++mNextStageId, stage, std::move(work)});
    return mNextStageId;
}

void Scene::RemoveStage(int id) {
    std::erase_if(mStages, [id](const StageWork& s) { return s.id == id; });
}

void Scene::RunStage(FrameStage stage) {
    for (size_t i = 0; i < mStages.size(); ++i)
        if (mStages[i].stage == stage) {
            auto work = mStages[i].work;  // the work may add or remove stages
            work();
        }
}
