// Canvas scaling, the frame stages, hit testing and the drawing walk.
// Tree walks skip inactive nodes; the router and contacts live in their own files.
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <type_traits>
#include <typeinfo>

#include "platform/backend/Backend.h"
#include "platform/core/FrameCaches.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/Sprites.h"

namespace {
// The component as a T when it is one: a test of its type alone, as T has no subclasses.
template <class T>
T* Exactly(Component* c) {
    // Comparing type ids misses subclasses, so the shortcut is correct only for a final class.
    static_assert(std::is_final_v<T>);
    return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
}

template <class Fn>
void VisitActive(Node& node, const Fn& fn) {
    // An inactive node hides its whole subtree, whatever the children's own flags say.
    if (!node.ActiveSelf()) return;
    fn(node);
    // The child list is read again on each turn, because drawing through this walk may change the
    // tree.
    for (size_t i = 0; i < node.Children().size(); ++i) VisitActive(*node.Children()[i], fn);
}

// One node's part of the drawing walk.
void DrawNode(Node& node, DrawContext& context) {
    // Widgets show their state first, so a tint set this frame is drawn this frame.
    for (const auto& c : node.Components())
        if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t && t->enabled) t->RefreshVisual();
    for (const auto& c : node.Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled) g->Draw(context);
}
}  // namespace

// A 720x1600 screen gives min(0.667, 0.833) = 0.667, so the width fits exactly and the spare
// height becomes extra canvas units. Any size that is not positive yields 1, which keeps the
// divisions by this factor in the other methods defined.
float Canvas::ScaleFactor() const {
    const PixelSize s = Backend::ScreenSize();
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || s.width <= 0 || s.height <= 0) return 1;
    return std::min(s.width / referenceResolution.x, s.height / referenceResolution.y);
}

// At 720x1600 the factor is two thirds, so the result is 1080x2400.
Vec2 Canvas::Size() const {
    const PixelSize s = Backend::ScreenSize();
    const float k = ScaleFactor();
    return {s.width / k, s.height / k};
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) const {
    const PixelSize s = Backend::ScreenSize();
    const float k = ScaleFactor();
    // Moves the origin from the corner to the centre before scaling: on a 720x1600 screen, pixel
    // (720, 1600) becomes (540, 1200).
    return {(screen.x - s.width * 0.5f) / k, (screen.y - s.height * 0.5f) / k};
}

// The inverse of ScreenToWorld; z plays no part.
Vec2 Canvas::WorldToScreen(Vec3 world) const {
    const PixelSize s = Backend::ScreenSize();
    const float k = ScaleFactor();
    return {s.width * 0.5f + world.x * k, s.height * 0.5f + world.y * k};
}

std::vector<RaycastHit> Canvas::Raycast(Vec2 screen) const {
    std::vector<RaycastHit> hits;
    Node* root = GetNode();
    // VisitActive looks only from the root down, so an inactive ancestor above the canvas has to
    // be caught here.
    if (!root || !root->ActiveInHierarchy()) return hits;
    const Vec2 world = ScreenToWorld(screen);
    VisitActive(*root, [&](Node& node) {
        for (const auto& c : node.Components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled && g->raycastTarget && g->Contains(world))
                hits.push_back({&node, g});
    });
    // The walk collects hits in drawing order, back to front, and callers expect the front-most
    // first.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

// Answering also records the current version, so a second call for an unchanged tree returns
// false. A caller that gets true must rebuild its list at once. Without a scene, or with the
// caches off, the answer is always true.
bool Canvas::Stale(uint64_t& version) const {
    const Scene* scene = GetScene();
    const uint64_t now = scene ? scene->TreeVersion() : 0;
    if (FrameCaches::Enabled() && scene && version == now) return false;
    version = now;
    return true;
}

// The steps hold raw pointers and are reused only while the tree version stands still. Disabled
// components are listed as well, and ApplyLayout tests enabled on each run. Parents come before
// children, so an anchor reads a parent rect that is already final.
const std::vector<Canvas::LayoutStep>& Canvas::LayoutSteps() {
    if (!Stale(mLayoutVersion)) return mLayoutSteps;
    mLayoutSteps.clear();
    VisitActive(*GetNode(), [this](Node& node) {
        for (const auto& c : node.Components())
            if (auto* a = Exactly<Anchor>(c.get())) mLayoutSteps.push_back({a, nullptr});
        // After the node's own anchor, so that the row fits the node's final rect.
        for (const auto& c : node.Components())
            if (auto* r = Exactly<RowLayout>(c.get())) mLayoutSteps.push_back({nullptr, r});
    });
    return mLayoutSteps;
}

// Lists every pointer target and graphic below the active nodes, enabled or not, since
// BuildDrawList tests enabled as it goes. The steps of one node lie next to each other, which
// BuildDrawList needs to finish a node after the tree changes.
const std::vector<Canvas::DrawStep>& Canvas::DrawSteps() {
    if (!Stale(mDrawVersion)) return mDrawSteps;
    mDrawSteps.clear();
    VisitActive(*GetNode(), [this](Node& node) {
        for (const auto& c : node.Components())
            if (auto* t = dynamic_cast<PointerTarget*>(c.get())) mDrawSteps.push_back({&node, t, nullptr});
        for (const auto& c : node.Components())
            if (auto* g = dynamic_cast<Graphic*>(c.get())) mDrawSteps.push_back({&node, nullptr, g});
        // A node without either still marks where the walk stands.
        if (mDrawSteps.empty() || mDrawSteps.back().node != &node) mDrawSteps.push_back({&node, nullptr, nullptr});
    });
    return mDrawSteps;
}

void Canvas::ApplyLayout() {
    Node* root = GetNode();
    if (!root) return;
    root->SetLocalPosition({});
    root->SetLocalScale(Vec3::One());
    root->SetLocalRotation(0);
    // Must precede the steps, because the anchors directly below the canvas measure themselves
    // against this size.
    root->size = Size();
    for (const LayoutStep& step : LayoutSteps()) {
        if (step.anchor && step.anchor->enabled) step.anchor->Apply();
        if (step.row && step.row->enabled) step.row->Apply();
    }
}

void Canvas::BuildDrawList(DrawList& out) {
    Renderer* renderer = Backend::GetRenderer();
    Node* root = GetNode();
    if (!renderer || !root || !root->ActiveInHierarchy()) return;
    DrawContext context{out, *renderer, ScaleFactor(), Backend::ScreenSize()};
    // Taken before DrawSteps, which updates mDrawVersion when it rebuilds; a difference afterwards
    // means the list is new and its sprites need preloading.
    const uint64_t before = mDrawVersion;
    const std::vector<DrawStep>& steps = DrawSteps();
    const uint64_t version = mDrawVersion;
    if (version != before || !FrameCaches::Enabled()) {
        // Pictures shown for the first time are decoded together before the walk needs them.
        std::vector<std::string_view> sprites;
        for (const DrawStep& step : steps)
            if (step.graphic && step.graphic->enabled) sprites.push_back(step.graphic->SpritePath());
        Sprites::Preload(sprites);
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        const DrawStep& step = steps[i];
        if (step.target && step.target->enabled) step.target->RefreshVisual();
        if (step.graphic && step.graphic->enabled) step.graphic->Draw(context);
        // Tested after each step, because both RefreshVisual and Draw run widget code. Once the
        // version moves, the later stored steps may point at nodes that are gone or lack new ones.
        if (GetScene()->TreeVersion() == version) continue;
        // The tree changed under the walk: the rest of this node's calls, then the live tree.
        Node& node = *step.node;
        // If the change came in a node's first of three steps, the other two still run here, as
        // DrawAfter does not draw the node itself.
        for (size_t j = i + 1; j < steps.size() && steps[j].node == &node; ++j) {
            if (steps[j].target && steps[j].target->enabled) steps[j].target->RefreshVisual();
            if (steps[j].graphic && steps[j].graphic->enabled) steps[j].graphic->Draw(context);
        }
        DrawAfter(node, context);
        mDrawVersion = 0;
        return;
    }
}

// Draws what follows a node that is already drawn: its children, then the later siblings of it and
// of each ancestor up to the canvas node. For B among A, B, C under P, with Q after P, that is B's
// children, C, then Q. Siblings of the canvas node itself are left out.
void Canvas::DrawAfter(Node& node, DrawContext& context) {
    auto walk = [&context](Node& n) { VisitActive(n, [&context](Node& v) { DrawNode(v, context); }); };
    for (size_t i = 0; i < node.Children().size(); ++i) walk(*node.Children()[i]);
    for (Node* n = &node; n != GetNode() && n->Parent(); n = n->Parent()) {
        Node& parent = *n->Parent();
        for (size_t i = static_cast<size_t>(n->SiblingIndex()) + 1; i < parent.Children().size(); ++i)
            walk(*parent.Children()[i]);
    }
}

// Keeps climbing after a match, so the outermost canvas wins over one nested inside it. Returns
// null when there is none.
Canvas* Canvas::Of(const Node* node) {
    Canvas* found = nullptr;
    for (const Node* n = node; n; n = n->Parent())
        if (auto* c = n->GetComponent<Canvas>()) found = c;
    return found;
}

void Canvas::Render() {
    Renderer* renderer = Backend::GetRenderer();
    if (!renderer) return;
    // Layout runs again although the input stage did it, since nodes may have changed between the
    // two stages.
    ApplyLayout();
    mDrawList.Clear();
    BuildDrawList(mDrawList);
    renderer->Draw(mDrawList);
}

void Canvas::OnEnable() {
    Scene* scene = GetScene();
    // A filled mStages means the stages are registered already; adding them twice would run each
    // stage twice a frame.
    if (!scene || !mStages.empty()) return;
    if (GetNode()->Parent() && Of(GetNode()->Parent())) {
        Log::Warning("Canvas on " + GetNode()->name + " lies inside another canvas and is ignored");
        return;
    }
    mStages.push_back(scene->AddStage(FrameStage::Input, [this] {
        // Pointer events are hit-tested against node positions, so these have to be current first.
        ApplyLayout();
        // A handler may destroy the canvas itself; the remaining events are then dropped.
        const auto life = Life();
        for (const PointerEvent& e : PointerQueue::Main().Take()) {
            // The life test must come first: once the canvas is destroyed, calling
            // IsActiveAndEnabled would touch a dead object.
            if (life.expired() || !IsActiveAndEnabled()) return;
            mRouter.Handle(*this, e);
        }
        for (const KeyEvent& e : KeyQueue::Main().Take()) {
            if (life.expired() || !IsActiveAndEnabled()) return;
            HandleKey(e);
        }
    }));
    mStages.push_back(scene->AddStage(FrameStage::Contacts, [this] { mContacts.Step(*GetNode()); }));
    mStages.push_back(scene->AddStage(FrameStage::Render, [this] { Render(); }));
}

// Gathers every answering shortcut before pressing any, each with its life token, because a Press
// may destroy or disable the ones still waiting.
void Canvas::HandleKey(const KeyEvent& event) {
    std::vector<KeyShortcut*> all;
    GetNode()->GetComponentsInChildren(all, false);
    std::vector<std::pair<KeyShortcut*, std::weak_ptr<const void>>> answering;
    for (KeyShortcut* s : all)
        if (s->IsActiveAndEnabled() && s->Answers(event)) answering.emplace_back(s, s->Life());
    // The erase below needs at least one entry, as end() - 1 is invalid on an empty vector.
    if (answering.empty()) return;
    // A key goes to the front-most shortcut only; a focus loss to each of them.
    if (event.action == KeyAction::Down) answering.erase(answering.begin(), answering.end() - 1);
    // Checked again for each entry, since an earlier Press in this loop may have changed the
    // answer.
    for (auto& [shortcut, life] : answering)
        if (!life.expired() && shortcut->IsActiveAndEnabled()) shortcut->Press();
}

void Canvas::OnDisable() {
    mRouter.Cancel(*this);
    RemoveStages();
}

void Canvas::OnDestroy() { RemoveStages(); }

// Can run twice, from OnDisable and then OnDestroy; the second pass finds an empty list. Clearing
// it also lets OnEnable register the stages again.
void Canvas::RemoveStages() {
    if (Scene* scene = GetScene())
        for (int id : mStages) scene->RemoveStage(id);
    mStages.clear();
}
