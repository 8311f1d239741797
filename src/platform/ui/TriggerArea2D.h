// A 2D trigger area on a node (a box or a circle) and the TriggerHandler
// interface of the components that hear about its contacts.
#pragma once

#include <vector>

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

// The box is the node's rect unless `size` is set, the circle's radius half the
// rect's smaller side unless `radius` is; both are centred on the rect's centre
// plus `offset` and follow the node's world position and scale (not rotation).
// When two areas below the same canvas begin to overlap, every TriggerHandler
// component on each area's node gets OnTriggerEnter2D with the other area, once
// per contact, in the contacts stage of the frame; when they part,
// OnTriggerExit2D. Touching edges do not overlap. A pair meets only when each
// area's `mask` holds the other's `layer` bit.
enum class TriggerShape { Box, Circle };

class TriggerArea2D : public Component {
public:
    TriggerShape shape = TriggerShape::Box;
    Vec2 size;        // box size in the node's units; zero: the node's rect size
    float radius = 0;  // circle radius in the node's units; zero: half the rect's smaller side
    Vec2 offset;
    int layer = 0;     // 0..31
    uint32_t mask = 0xFFFFFFFFu;

    bool Meets(const TriggerArea2D& other) const;
    bool Overlaps(const TriggerArea2D& other) const;

    // The areas that are in a scene and enabled, in the order they became so;
    // the contacts stage reads this instead of searching the tree every frame.
    static const std::vector<TriggerArea2D*>& Live() { return LiveList(); }
    void OnEnable() override;
    void OnDisable() override;
    ~TriggerArea2D() override;

    // The area in world space now; the contacts stage takes each area's once a frame.
    struct WorldShape {
        TriggerShape shape = TriggerShape::Box;
        Vec2 centre;
        Vec2 half;  // box half extents
        float radius = 0;
    };
    WorldShape World() const;
    static bool Overlap(const WorldShape& a, const WorldShape& b);

private:
    static std::vector<TriggerArea2D*>& LiveList();
    void Leave();
};

// Implemented by components that want to hear about contacts of the trigger area
// on their node: class Goal : public Component, public TriggerHandler.
class TriggerHandler {
public:
    virtual ~TriggerHandler() = default;
    virtual void OnTriggerEnter2D(TriggerArea2D* other) = 0;
    virtual void OnTriggerExit2D(TriggerArea2D*) {}
};
