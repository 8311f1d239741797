// Simple, aspect-kept and 9-slice drawing of a sprite or a plain rectangle.
// Sprites come from the Sprites cache; a missing one draws nothing.
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/ui/Sprites.h"

namespace {
// Same corner order as DrawContext::Corners: top-left, top-right, bottom-right, bottom-left, with
// v growing downwards.
const std::array<Vec2, 4> kFullUv{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
}

void Image::SetNativeSize() {
    const TextureInfo t = Sprites::Get(sprite);
    if (t.Valid() && GetNode()) GetNode()->size = {static_cast<float>(t.width), static_cast<float>(t.height)};
}

// An empty path skips the lookup and ends in the single quad at the bottom, with the default
// texture id. Sliced is tested before preserveAspect, so a sliced image ignores that flag.
void Image::Draw(DrawContext& context) {
    TextureInfo texture;
    if (!sprite.empty()) {
        texture = Sprites::Get(sprite);
        if (!texture.Valid()) return;
    }
    const Node& node = *GetNode();
    LocalRect r = LocalRect::Of(node);
    if (r.Width() <= 0 || r.Height() <= 0) return;
    const NodeFrame frame = NodeFrame::Of(node);
    if (texture.Valid() && type == ImageType::Sliced) {
        DrawSliced(context, frame, r, texture);
        return;
    }
    if (texture.Valid() && preserveAspect && texture.width > 0 && texture.height > 0) {
        // The smaller ratio makes both sides fit: a 200x100 sprite in a 100x100 rect gets k = 0.5
        // and is drawn 100x50 about the rect's centre.
        const float k = std::min(r.Width() / texture.width, r.Height() / texture.height);
        const Vec2 c = r.Center(), half{texture.width * k * 0.5f, texture.height * k * 0.5f};
        r = {c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y};
    }
    context.list.AddQuad(texture.id, context.Corners(frame, r), kFullUv, DrawColor());
}

void Image::DrawSliced(DrawContext& context, const NodeFrame& frame, const LocalRect& r, const TextureInfo& t) {
    // Borders shrink together when the rect is narrower or lower than both of them.
    const float kx = std::min(1.0f, r.Width() / std::max(1e-3f, border.left + border.right));
    // The 1e-3 floor avoids dividing by zero when both borders are 0. With top and bottom 30 in a
    // rect 40 high, ky is 2/3, so each strip is about 20 high and the middle row all but vanishes.
    const float ky = std::min(1.0f, r.Height() / std::max(1e-3f, border.top + border.bottom));
    const float xs[4] = {r.xMin, r.xMin + border.left * kx, r.xMax - border.right * kx, r.xMax};
    const float ys[4] = {r.yMax, r.yMax - border.top * ky, r.yMin + border.bottom * ky, r.yMin};  // top down
    const float w = static_cast<float>(std::max(1, t.width)), h = static_cast<float>(std::max(1, t.height));
    // Texture cuts use the unshrunk borders, so a squeezed strip still shows its whole part of the
    // sprite: a left border of 16 on a 64 pixel wide sprite cuts at 0.25.
    const float us[4] = {0, border.left / w, 1 - border.right / w, 1};
    const float vs[4] = {0, border.top / h, 1 - border.bottom / h, 1};
    const Color c = DrawColor();
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // ys runs from top to bottom, so the next entry is the cell's lower edge.
            const LocalRect cell{xs[col], ys[row + 1], xs[col + 1], ys[row]};
            // A border of 0 gives an empty row or column; with all four at 0 only the middle cell
            // is drawn.
            if (cell.Width() <= 0 || cell.Height() <= 0) continue;
            const std::array<Vec2, 4> uv{Vec2{us[col], vs[row]}, Vec2{us[col + 1], vs[row]},
                                         Vec2{us[col + 1], vs[row + 1]}, Vec2{us[col], vs[row + 1]}};
            context.list.AddQuad(t.id, context.Corners(frame, cell), uv, c);
        }
}
