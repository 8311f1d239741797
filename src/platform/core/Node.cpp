// Node transforms, parenting, activation and the component lifecycle calls that
// depend on being in a scene and active.
#include "platform/core/Node.h"

#include <algorithm>
#include <cstring>  // for comparing the kept transform bit for bit

#include "platform/core/FrameCaches.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

// Keeps world transforms, active states and component lifecycle calls in step with a tree in which
// each parent owns its children. A change of transform or parent marks the subtree's kept world
// frames stale, and the next read rebuilds them from the top down. A change of activation settles
// the kept active flags first and runs component callbacks last, because those may read or change
// the tree. With the frame caches off, the Uncached methods walk up to the root instead.
Node::Node(std::string nodeName) : name(std::move(nodeName)) {}

Node::~Node() { DestroyComponents(); }

void Node::DestroyComponents() {
    // Children go first, last child first, each taken out of the list before it dies
    // so that code running in OnDestroy never sees a half-destroyed sibling.
    auto children = std::move(mChildren);
    mChildren.clear();
    while (!children.empty()) {
        auto child = std::move(children.back());
        children.pop_back();
        child.reset();
    }
    // OnDestroy runs through the whole list before the list is freed, so a component can still
    // reach its neighbours. The freeing then goes last added first.
    for (size_t i = 0; i < mComponents.size(); ++i) {
        Component* c = mComponents[i].get();
        if (c->mAwoken && !c->mDestroyCalled) {
            c->mDestroyCalled = true;
            c->OnDestroy();
        }
    }
    auto components = std::move(mComponents);
    mComponents.clear();
    while (!components.empty()) components.pop_back();
}

namespace {
uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// Unlike ==, this tells 0 from -0 and finds a NaN equal to itself, so a setter skips its work only
// when the stored bits would not change.
bool SameBits(float a, float b) { return Bits(a) == Bits(b); }

bool SameBits(const Vec3& a, const Vec3& b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }
}  // namespace

void Node::SetLocalPosition(Vec3 position) {
    if (SameBits(position, mLocalPosition)) return;
    mLocalPosition = position;
    StaleWorld();
}

void Node::SetLocalScale(Vec3 scale) {
    if (SameBits(scale, mLocalScale)) return;
    mLocalScale = scale;
    StaleWorld();
}

void Node::SetLocalRotation(float degrees) {
    if (SameBits(degrees, mLocalRotation)) return;
    mLocalRotation = degrees;
    StaleWorld();
}

void Node::StaleWorld() {
    // Below a stale node everything is stale already, because World refreshes a parent before its
    // child. That is why the walk may stop here, and why AddChild must mark a newly added subtree.
    if (mWorldStale) return;
    mWorldStale = true;
    for (auto& child : mChildren) child->StaleWorld();
}

const Node::WorldFrame& Node::World() const {
    if (!mWorldStale) return mWorld;
    const WorldFrame* parent = mParent ? &mParent->World() : nullptr;
    // The same operations in the same order as the uncached walk, so both give the same bits.
    WorldFrame w;
    if (parent) {
        w.position = Map(*parent, mLocalPosition);
        w.scale = {parent->scale.x * mLocalScale.x, parent->scale.y * mLocalScale.y, parent->scale.z * mLocalScale.z};
        w.rotation = parent->rotation + mLocalRotation;
    } else {
        w.position = mLocalPosition;
        w.scale = mLocalScale;
        // Adding zero turns a rotation of -0 into +0, as UncachedRotation does for a node with no
        // parent.
        w.rotation = 0.0f + mLocalRotation;
    }
    // The same rotation has the same cosine and sine.
    if (mWorldTrig && SameBits(w.rotation, mWorld.rotation)) {
        w.cos = mWorld.cos;
        w.sin = mWorld.sin;
    } else {
        const float r = w.rotation * 3.14159265358979f / 180.0f;
        w.cos = std::cos(r);
        w.sin = std::sin(r);
    }
    mWorld = w;
    mWorldTrig = true;
    mWorldStale = false;
    return mWorld;
}

// Scales, then rotates, then moves. With position (10, 0), scale 2 and rotation 90, the local
// point (3, 0) becomes (6, 0), then (0, 6), then (10, 6).
Vec3 Node::Map(const WorldFrame& frame, Vec3 local) {
    const Vec3& s = frame.scale;
    const Vec2 v{local.x * s.x, local.y * s.y};
    // Rotate also returns its input untouched at zero degrees, so the cached and uncached results
    // agree here.
    const Vec2 r = frame.rotation == 0 ? v : Vec2{v.x * frame.cos - v.y * frame.sin, v.x * frame.sin + v.y * frame.cos};
    return {frame.position.x + r.x, frame.position.y + r.y, frame.position.z + local.z * s.z};
}

Vec3 Node::Position() const { return FrameCaches::Enabled() ? World().position : UncachedPosition(); }

float Node::Rotation() const { return FrameCaches::Enabled() ? World().rotation : UncachedRotation(); }

Vec3 Node::LossyScale() const { return FrameCaches::Enabled() ? World().scale : UncachedLossyScale(); }

Vec3 Node::LocalToWorld(Vec3 local) const {
    return FrameCaches::Enabled() ? Map(World(), local) : UncachedLocalToWorld(local);
}

Node::WorldFrame Node::WorldTransform() const {
    if (FrameCaches::Enabled()) return World();
    WorldFrame w{UncachedPosition(), UncachedLossyScale(), UncachedRotation()};
    const float r = w.rotation * 3.14159265358979f / 180.0f;
    w.cos = std::cos(r);
    w.sin = std::sin(r);
    return w;
}

Vec3 Node::UncachedPosition() const {
    return mParent ? mParent->UncachedLocalToWorld(mLocalPosition) : mLocalPosition;
}

float Node::UncachedRotation() const { return (mParent ? mParent->UncachedRotation() : 0.0f) + mLocalRotation; }

// Scales multiply axis by axis and take no account of rotations between the levels, so a skew is
// not represented.
Vec3 Node::UncachedLossyScale() const {
    if (!mParent) return mLocalScale;
    const Vec3 p = mParent->UncachedLossyScale();
    return {p.x * mLocalScale.x, p.y * mLocalScale.y, p.z * mLocalScale.z};
}

Vec3 Node::UncachedLocalToWorld(Vec3 local) const {
    const Vec3 s = UncachedLossyScale();
    const Vec2 r = Rotate({local.x * s.x, local.y * s.y}, UncachedRotation());
    const Vec3 origin = UncachedPosition();
    return {origin.x + r.x, origin.y + r.y, origin.z + local.z * s.z};
}

void Node::SetPosition(Vec3 world) { SetLocalPosition(mParent ? mParent->WorldToLocal(world) : world); }

// Undoes Map in reverse order: with the frame of the example there, (10, 6) becomes (0, 6), then
// (6, 0), then (3, 0).
Vec3 Node::WorldToLocal(Vec3 world) const {
    const WorldFrame frame = WorldTransform();
    const Vec3 origin = frame.position;
    const Vec2 r = Rotate({world.x - origin.x, world.y - origin.y}, -frame.rotation);
    const Vec3& s = frame.scale;
    // An axis scaled to 0 cannot be inverted; it gives 0 instead of an infinity or NaN that would
    // spread into the local position.
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(r.x, s.x), div(r.y, s.y), div(world.z - origin.z, s.z)};
}

bool Node::UncachedActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->mParent)
        if (!n->mActive) return false;
    return true;
}

void Node::UpdateActiveInHierarchy() {
    // Relies on the parent's kept flag being up to date, so updates have to run from the top down.
    const bool now = mActive && (!mParent || mParent->mActiveInHierarchy);
    // Every node's kept state matches its parent's, so an unchanged one ends the walk.
    if (now == mActiveInHierarchy) return;
    mActiveInHierarchy = now;
    for (auto& child : mChildren) child->UpdateActiveInHierarchy();
}

void Node::NoteTreeChange() {
    if (mScene) ++mScene->mTreeVersion;
}

void Node::SetActive(bool active) {
    if (mActive == active) return;
    mActive = active;
    // The flags below this node are settled before RefreshActivation, so Awake, OnEnable and
    // OnDisable already see the new state.
    UpdateActiveInHierarchy();
    NoteTreeChange();
    RefreshActivation();
}

// Brings the components of this node and its active children in line with the present state. The
// flags on each component make repeated calls harmless, and they are set before the callback so
// that a nested refresh does not run it twice.
void Node::RefreshActivation() {
    const bool live = mScene && ActiveInHierarchy() && !mDestroyPending;
    // A callback may destroy this node. The handle then expires, and the method must return
    // without touching a member again.
    const auto life = Life();
    // Counted by index because a callback may attach a component, and growing the vector would
    // invalidate iterators.
    for (size_t i = 0; i < mComponents.size(); ++i) {
        Component* c = mComponents[i].get();
        if (live && !c->mAwoken) {
            c->mAwoken = true;
            c->Awake();
            if (life.expired()) return;
        }
        if (live && !c->mEnabledCalled) {
            c->mEnabledCalled = true;
            c->OnEnable();
        } else if (!live && c->mEnabledCalled) {
            c->mEnabledCalled = false;
            c->OnDisable();
        }
        if (life.expired()) return;
    }
    for (size_t i = 0; i < mChildren.size(); ++i) {
        Node* child = mChildren[i].get();
        // An inactive child is off whatever its parent's state, so a change up here alters nothing
        // below it.
        if (child->mActive) child->RefreshActivation();
        if (life.expired()) return;
    }
}

void Node::SetSceneRecursive(Scene* scene) {
    mScene = scene;
    for (auto& child : mChildren) child->SetSceneRecursive(scene);
}

// Takes ownership and returns the plain pointer, or null for null. Parent, scene and active flags
// are all in place before the callbacks run.
Node* Node::AddChild(std::unique_ptr<Node> child) {
    if (!child) return nullptr;
    Node* raw = child.get();
    raw->mParent = this;
    raw->StaleWorld();
    mChildren.push_back(std::move(child));
    raw->SetSceneRecursive(mScene);
    raw->UpdateActiveInHierarchy();
    NoteTreeChange();
    raw->RefreshActivation();
    return raw;
}

// Hands ownership to the caller, so dropping the result destroys the node; a node with no parent
// gives null. No component callbacks run here, which lets SetParent move a node between active
// parents of one scene without an OnDisable and OnEnable.
std::unique_ptr<Node> Node::Detach() {
    if (!mParent) return nullptr;
    auto& siblings = mParent->mChildren;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    // Moved out before the slot is erased, since erasing an owning pointer would destroy this
    // node.
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    NoteTreeChange();
    mParent = nullptr;
    StaleWorld();
    UpdateActiveInHierarchy();
    return self;
}

void Node::SetParent(Node* parent, bool keepWorldPosition) {
    if (!parent || parent == mParent || !mParent) {
        if (!parent) Log::Error("SetParent: a node needs a parent; use Detach to take it out");
        return;
    }
    for (const Node* n = parent; n; n = n->mParent)
        if (n == this) return;  // never under one's own subtree
    // Read while the old parent still counts; after Detach the position would be the local one.
    const Vec3 world = Position();
    auto self = Detach();
    parent->AddChild(std::move(self));
    // Only the position is kept: local rotation and scale stay as they are and now apply under the
    // new parent.
    if (keepWorldPosition) SetPosition(world);
}

int Node::SiblingIndex() const {
    if (!mParent) return 0;
    const auto& s = mParent->mChildren;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!mParent) return;
    auto& s = mParent->mChildren;
    const int from = SiblingIndex();
    auto self = std::move(s[static_cast<size_t>(from)]);
    s.erase(s.begin() + from);
    // The index counts places after the node is taken out: in A, B, C, moving A to 1 gives B, A,
    // C, and 2 or more puts it last.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, std::move(self));
    NoteTreeChange();
}

// Searches depth first, starting with this node. With activeOnly, an inactive node hides its whole
// subtree.
Node* Node::Find(std::string_view childName, bool activeOnly) {
    if (activeOnly && !mActive) return nullptr;
    if (name == childName) return this;
    for (auto& child : mChildren)
        if (Node* found = child->Find(childName, activeOnly)) return found;
    return nullptr;
}

// Each part names a direct child, and an empty path gives this node. The first child of a matching
// name is taken, with no return to a later one of the same name if the rest of the path fails.
Node* Node::FindPath(std::string_view path) {
    Node* at = this;
    while (at && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        Node* next = nullptr;
        for (auto& child : at->mChildren)
            if (child->name == part) {
                next = child.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

void Node::Attach(std::unique_ptr<Component> component) {
    // Set before RefreshActivation, which may call Awake at once.
    component->mNode = this;
    mComponents.push_back(std::move(component));
    NoteTreeChange();
    RefreshActivation();
}

void Node::RemoveComponent(Component* component) {
    auto it = std::find_if(mComponents.begin(), mComponents.end(), [&](const auto& c) { return c.get() == component; });
    if (it == mComponents.end()) return;
    // Held here so that the component outlives its removal from the list: OnDestroy runs when the
    // node no longer lists it, and it is freed on return. One that never awoke gets no OnDestroy.
    std::unique_ptr<Component> owned = std::move(*it);
    mComponents.erase(it);
    NoteTreeChange();
    if (owned->mAwoken && !owned->mDestroyCalled) {
        owned->mDestroyCalled = true;
        owned->OnDestroy();
    }
}
