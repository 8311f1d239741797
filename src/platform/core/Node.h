// A named scene object: tag, active flag, parent and owned children, local
// transform (position, scale, z-rotation in degrees) with world position derived
// through the parents, a rect size and pivot, and owned components. Children are
// drawn after (above) their parent, later siblings above earlier ones.
// The world frame and the active-in-hierarchy state are kept on the node: the
// frame is recomputed when the node's local transform or a parent's frame has
// changed since, the active state whenever activation or parenting changes.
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

    // Transform, relative to the parent.
    Vec3 localPosition;
    Vec3 localScale = Vec3::One();
    float localRotation = 0;  // degrees about z
    Vec2 size;                // rect size in parent units before scale
    Vec2 pivot{0.5f, 0.5f};   // 0..1 within the rect; the local position places this point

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
    // What a world frame was computed from; the frame stands while all of it does.
    struct WorldSource {
        Vec3 position, scale;
        float rotation = 0;
        const Node* parent = nullptr;
        uint64_t parentStamp = 0;
    };
    const WorldFrame& World() const;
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
    mutable WorldFrame mWorld;
    mutable WorldSource mWorldFrom;
    mutable uint64_t mWorldStamp = 0;  // 0: never computed
    std::vector<std::unique_ptr<Node>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    std::shared_ptr<const int> mLife = std::make_shared<const int>(0);
};
