// World shapes and the three overlap tests (box-box, circle-circle, box-circle).
// Boxes stay axis aligned in world space; rotation is not applied.
#include "platform/ui/TriggerArea2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Node.h"
#include "platform/ui/RectGeometry.h"

// Keeps one shared list of areas and turns an area into the world shape that the overlap tests
// compare. Enabling adds an area to the list; disabling and destruction take it out. World reads
// the node at the moment of the call, while Overlap sees only the shapes, so a caller can take
// each shape once and test many pairs. Overlaps ignores layers and masks; Meets has to be asked
// separately.
std::vector<TriggerArea2D*>& TriggerArea2D::LiveList() {
    static std::vector<TriggerArea2D*> live;
    return live;
}

void TriggerArea2D::OnEnable() {
    auto& live = LiveList();
    if (std::find(live.begin(), live.end(), this) == live.end()) live.push_back(this);
}

// Erasing an area that is not listed does nothing, so the destructor may run this again after
// OnDisable.
void TriggerArea2D::Leave() {
    auto& live = LiveList();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void TriggerArea2D::OnDisable() { Leave(); }

TriggerArea2D::~TriggerArea2D() { Leave(); }

TriggerArea2D::WorldShape TriggerArea2D::World() const {
    const Node& node = *GetNode();
    const LocalRect rect = LocalRect::Of(node);
    const Vec2 c = rect.Center() + offset;
    const Node::WorldFrame frame = node.WorldTransform();
    const Vec3 centre = Node::Map(frame, {c.x, c.y, 0});
    const Vec3 s = frame.scale;
    // Mirrored nodes have a negative scale; without the absolute value their extents would be
    // negative and the tests would fail.
    const float sx = std::fabs(s.x), sy = std::fabs(s.y);
    const Vec2 box = (size.x != 0 || size.y != 0) ? size : node.size;
    const float r = radius > 0 ? radius : 0.5f * std::min(node.size.x, node.size.y);
    return {shape, {centre.x, centre.y}, {0.5f * box.x * sx, 0.5f * box.y * sy}, r * std::max(sx, sy)};
}

bool TriggerArea2D::Meets(const TriggerArea2D& other) const {
    // Shifting by a negative count or by 32 and more is undefined, so a layer out of range gets no
    // bit and meets nothing.
    auto bit = [](int l) { return l >= 0 && l < 32 ? (1u << l) : 0u; };
    return (mask & bit(other.layer)) != 0 && (other.mask & bit(layer)) != 0;
}

bool TriggerArea2D::Overlaps(const TriggerArea2D& other) const { return Overlap(World(), other.World()); }

bool TriggerArea2D::Overlap(const WorldShape& a, const WorldShape& b) {
    const bool aBox = a.shape == TriggerShape::Box, bBox = b.shape == TriggerShape::Box;
    if (aBox && bBox)
        return std::fabs(a.centre.x - b.centre.x) < a.half.x + b.half.x &&
               std::fabs(a.centre.y - b.centre.y) < a.half.y + b.half.y;
    if (!aBox && !bBox) {
        const Vec2 d = a.centre - b.centre;
        const float r = a.radius + b.radius;
        return d.x * d.x + d.y * d.y < r * r;
    }
    const WorldShape& box = aBox ? a : b;
    const WorldShape& circle = aBox ? b : a;
    // The point of the box nearest to the circle's centre; a centre inside the box is its own
    // nearest point, at distance 0. For half extents (2, 1) at the origin and a circle at (3, 0)
    // it is (2, 0): radius 1 only touches (1 < 1 fails), radius 1.5 overlaps.
    const float nx = std::clamp(circle.centre.x, box.centre.x - box.half.x, box.centre.x + box.half.x);
    const float ny = std::clamp(circle.centre.y, box.centre.y - box.half.y, box.centre.y + box.half.y);
    const float dx = circle.centre.x - nx, dy = circle.centre.y - ny;
    return box.half.x > 0 && box.half.y > 0 && dx * dx + dy * dy < circle.radius * circle.radius;
}
