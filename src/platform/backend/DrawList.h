// The backend-independent draw list a canvas builds each frame: textured or
// plain triangles in output pixels (origin top-left, y down), grouped in batches
// of one texture each. Every batch holds its own vertices and indices, so a
// backend can hand each batch to its triangle call as it is.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

using TextureId = int;  // 0: no texture, the triangles are filled with their colour

struct DrawVertex {
    Vec2 position;  // output pixels
    Vec2 uv;        // 0..1 within the texture
    Color color;
};

struct DrawBatch {
    TextureId texture = 0;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;  // into this batch's vertices, three per triangle
};

class DrawList {
public:
    // Corners in order top-left, top-right, bottom-right, bottom-left as seen on
    // the texture; `uv` the same corners of the texture area shown.
    void AddQuad(TextureId texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uv, Color color);
    void AddTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);
    void Clear() { mBatches.clear(); }

    const std::vector<DrawBatch>& Batches() const { return mBatches; }
    size_t TriangleCount() const;

private:
    DrawBatch& BatchFor(TextureId texture, size_t extraVertices);
    std::vector<DrawBatch> mBatches;
};
