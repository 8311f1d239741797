// Base of everything a canvas draws and hit-tests: a colour, the tint that
// pointer widgets set to show their state, and whether the element is found by
// hit tests (raycastTarget; an invisible element still counts, which makes
// cover and hit areas). The element's rect is its node's size around its pivot.
#pragma once

#include "platform/core/Color.h"
#include "platform/backend/DrawList.h"
#include "platform/backend/Renderer.h"
#include "platform/core/Component.h"
#include "platform/ui/RectGeometry.h"

class Canvas;

// What a graphic needs to add itself to the frame's draw list.
struct DrawContext {
    DrawList& list;
    Renderer& renderer;
    float scale;        // screen pixels per canvas unit
    PixelSize screen;

    // World (canvas units, y up, origin at the centre) to draw-list pixels (y down).
    Vec2 ToScreen(Vec2 world) const {
        return {screen.width * 0.5f + world.x * scale, screen.height * 0.5f - world.y * scale};
    }
    // A rect of the node's own space as four draw-list corners: top-left,
    // top-right, bottom-right, bottom-left.
    std::array<Vec2, 4> Corners(const NodeFrame& frame, const LocalRect& r) const {
        return {ToScreen(frame.ToWorld({r.xMin, r.yMax})), ToScreen(frame.ToWorld({r.xMax, r.yMax})),
                ToScreen(frame.ToWorld({r.xMax, r.yMin})), ToScreen(frame.ToWorld({r.xMin, r.yMin}))};
    }
};

class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;
    // Multiplies `color`; set by Button and Toggle from their state.
    Color tint;

    virtual void Draw(DrawContext& context) = 0;
    // The sprite path the next Draw will load, if any (for loading ahead).
    virtual std::string_view SpritePath() const { return {}; }
    // Whether a world point lies in the element's rect.
    bool Contains(Vec2 world) const;
    Color DrawColor() const { return color * tint; }
};
