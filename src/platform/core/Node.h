// A named scene object: tag, active flag, parent and owned children, local
// transform (position, scale, z-rotation in degrees) with world position derived
// through the parents, a rect size and pivot, and owned components. Children are
// drawn after (above) their parent, later siblings above earlier ones.
// The world frame and the active-in-hierarchy state are kept on the node: the
// local transform changes only through its setters, which mark the frames of the
// node's subtree stale, as parenting does; a stale frame is recomputed when next
// asked for, so asking for an unchanged one is a single test. The active state
// is brought up to date whenever activation or parenting changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FrameCaches.h"
#include "platform/core/Math.h"

class Scene;

class Node {
public:
    explicit Node(std::string name = "Node");
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    std::string name;
    std::string tag = "Untagged";

    // Transform, relative to the parent: position, scale and rotation (degrees about z).
    const Vec3& LocalPosition() const { return mLocalPosition; }
    const Vec3& LocalScale() const { return mLocalScale; }
    float LocalRotation() const { return mLocalRotation; }
    void SetLocalPosition(Vec3 position);
    void SetLocalScale(Vec3 scale);
    void SetLocalRotation(float degrees);
    // One coordinate of the local position.
    void SetLocalX(float x) { SetLocalPosition({x, mLocalPosition.y, mLocalPosition.z}); }
    void SetLocalY(float y) { SetLocalPosition({mLocalPosition.x, y, mLocalPosition.z}); }
    Vec2 size;               // rect size in parent units before scale
    Vec2 pivot{0.5f, 0.5f};  // 0..1 within the rect; the local position places this point

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    Vec3 LossyScale() const;
    // Maps a point in this node's space to world space and back.
    Vec3 LocalToWorld(Vec3 local) const;
    Vec3 WorldToLocal(Vec3 world) const;
    // The world position, scale and rotation (with its cosine and sine).
    struct WorldFrame {
        Vec3 position;
        Vec3 scale = Vec3::One();
        float rotation = 0;
        float cos = 1, sin = 0;
    };
    // Position, scale and rotation at once, cheaper than asking for each; Map(frame,
    // local) gives what LocalToWorld(local) does.
    WorldFrame WorldTransform() const;
    static Vec3 Map(const WorldFrame& frame, Vec3 local);

    bool ActiveSelf() const { return mActive; }
    bool ActiveInHierarchy() const {
        return FrameCaches::Enabled() ? mActiveInHierarchy : UncachedActiveInHierarchy();
    }
    void SetActive(bool active);

    Node* Parent() const { return mParent; }
    Scene* GetScene() const { return mScene; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return mChildren; }
    Node* AddChild(std::unique_ptr<Node> child);
    Node* AddChild(std::string childName) { return AddChild(std::make_unique<Node>(std::move(childName))); }
    // Moves this node under `parent` (or to no parent when null: the node is then
    // owned by the returned pointer). World position kept when asked.
    std::unique_ptr<Node> Detach();
    void SetParent(Node* parent, bool keepWorldPosition = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(mParent ? mParent->mChildren.size() : 0)); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    // First node named `name` in this subtree, depth first, this node included.
    Node* Find(std::string_view childName, bool activeOnly = false);
    // Slash-separated path of child names below this node, such as "Panel/Title".
    Node* FindPath(std::string_view path);

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : mComponents)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = true) const {
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : mChildren)
            if (includeInactive || child->ActiveInHierarchy())
                if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const {
        for (const auto& c : mComponents)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& child : mChildren)
            if (includeInactive || child->ActiveInHierarchy()) child->GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }
    // Removes and frees one component at once, calling its OnDestroy.
    void RemoveComponent(Component* component);

    bool IsDestroyPending() const { return mDestroyPending; }
    std::weak_ptr<const void> Life() const { return mLife; }

private:
    friend class Scene;
    const WorldFrame& World() const;
    // Marks the world frames of this subtree stale. A stale node's subtree is
    // stale throughout (a frame is computed only after its parent's), so the walk
    // ends at a node already stale.
    void StaleWorld();
    bool UncachedActiveInHierarchy() const;
    Vec3 UncachedPosition() const;
    float UncachedRotation() const;
    Vec3 UncachedLossyScale() const;
    Vec3 UncachedLocalToWorld(Vec3 local) const;
    // Brings the kept active state of this subtree in line after a change here.
    void UpdateActiveInHierarchy();
    // Tells the scene that its lists of nodes and components are out of date.
    void NoteTreeChange();

    void Attach(std::unique_ptr<Component> component);
    void SetSceneRecursive(Scene* scene);
    // Calls Awake and OnEnable, or OnDisable, where the active state changed.
    void RefreshActivation();
    void DestroyComponents();

    Node* mParent = nullptr;
    Scene* mScene = nullptr;
    bool mActive = true;
    bool mActiveInHierarchy = true;
    bool mDestroyPending = false;
    Vec3 mLocalPosition;
    Vec3 mLocalScale = Vec3::One();
    float mLocalRotation = 0;
    mutable WorldFrame mWorld;
    mutable bool mWorldStale = true;
    mutable bool mWorldTrig = false;  // mWorld's cosine and sine are those of its rotation
    std::vector<std::unique_ptr<Node>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    std::shared_ptr<const int> mLife = std::make_shared<const int>(0);
};
