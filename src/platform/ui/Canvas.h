// The root of the user interface: fits the 1080x1920 reference canvas to the
// screen, routes pointer input, runs trigger contacts, hit-tests and draws.
// The coordinate model is described above the class.
#pragma once

#include <vector>

#include "platform/backend/DrawList.h"
#include "platform/backend/KeyQueue.h"
#include "platform/core/Component.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/TriggerContacts.h"

class Anchor;
class Graphic;
struct DrawContext;
class Node;
class RowLayout;

struct RaycastHit {
    Node* node = nullptr;  // its tag tells what was hit
    Graphic* graphic = nullptr;
};

// Canvas units: the reference resolution (1080 x 1920, portrait) is shown whole on
// any screen, at ScaleFactor() = min(screen width / 1080, screen height / 1920)
// screen pixels per unit; the canvas node's size becomes the whole screen in canvas
// units (the reference size or more). World space is canvas units with the origin
// at the centre of the screen, x to the right and y up; the canvas keeps its own
// node at the origin, unscaled and unturned. A node's local position places its
// pivot relative to its parent's pivot; its rect is `size` around the pivot
// (pivot (0,0) bottom-left, (0.5,0.5) centre, (1,1) top-right). Use Anchor to pin
// a node to an edge of its parent or stretch it over the parent.
// Screen pixels (pointer events, Raycast): origin at the bottom-left, y up.
//
// Drawing is depth first: a node above its parent, later siblings above earlier
// ones, a node's graphics in component order. Hit tests return the opposite
// order: the front-most element first. The canvas runs in three frame stages:
// input (anchors, then the queued pointer events, then the queued key events for
// the key shortcuts, see KeyShortcut.h), contacts (the trigger areas
// below the canvas) and render (anchors, then the draw list to the renderer).
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceResolution{1080, 1920};
    Vec2 referenceResolution = kReferenceResolution;
    // Screen pixels a pressed pointer moves before a drag begins.
    float dragThreshold = 10;

    float ScaleFactor() const;
    // The screen in canvas units.
    Vec2 Size() const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec3 world) const;

    // Every element under a screen point, front-most first: active graphics with
    // raycastTarget on whose rect holds the point.
    std::vector<RaycastHit> Raycast(Vec2 screen) const;

    // Places the anchored nodes and sizes the canvas node; run by the stages.
    void ApplyLayout();
    // Appends this frame's drawing; needs an installed renderer for textures.
    void BuildDrawList(DrawList& out);

    // The canvas that holds the node: on it or above it. A scene has one canvas;
    // a canvas inside another is ignored (the outer one draws its nodes).
    static Canvas* Of(const Node* node);
    PointerRouter& Pointer() { return mRouter; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // One call of the layout or drawing walk; exactly one pointer is set.
    struct LayoutStep {
        Anchor* anchor = nullptr;
        RowLayout* row = nullptr;
    };
    struct DrawStep {
        Node* node = nullptr;
        PointerTarget* target = nullptr;
        Graphic* graphic = nullptr;
    };
    // The walks' calls in order, found once per change of the tree. Layout never
    // changes the tree; a widget showing its state may (a toggle shows its on or
    // off picture), and the drawing walk then goes on over the live tree.
    const std::vector<LayoutStep>& LayoutSteps();
    const std::vector<DrawStep>& DrawSteps();
    void DrawAfter(Node& node, DrawContext& context);
    bool Stale(uint64_t& version) const;

    void Render();
    void HandleKey(const KeyEvent& event);
    void RemoveStages();

    PointerRouter mRouter;
    TriggerContacts mContacts;
    DrawList mDrawList;
    std::vector<int> mStages;
    std::vector<LayoutStep> mLayoutSteps;
    std::vector<DrawStep> mDrawSteps;
    uint64_t mLayoutVersion = 0, mDrawVersion = 0;
};
