// Batching of quads and triangles by texture, in draw order.
// A batch is split before its vertex count grows past what a triangle call takes.
#include "platform/backend/DrawList.h"

namespace {
// Keeps a batch's indices well inside the range any triangle call takes.
constexpr size_t kMaxBatchVertices = 60000;
}  // namespace

DrawBatch& DrawList::BatchFor(TextureId texture, size_t extraVertices) {
    if (mBatches.empty() || mBatches.back().texture != texture ||
        mBatches.back().vertices.size() + extraVertices > kMaxBatchVertices) {
        mBatches.push_back({});
        mBatches.back().texture = texture;
    }
    return mBatches.back();
}

void DrawList::AddQuad(TextureId texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uv,
                       Color color) {
    if (color.a == 0) return;
    DrawBatch& batch = BatchFor(texture, 4);
    const int base = static_cast<int>(batch.vertices.size());
    for (int i = 0; i < 4; ++i) batch.vertices.push_back({corners[i], uv[i], color});
    for (int i : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(base + i);
}

void DrawList::AddTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
    if (color.a == 0) return;
    DrawBatch& batch = BatchFor(0, 3);
    const int base = static_cast<int>(batch.vertices.size());
    for (Vec2 p : {a, b, c}) batch.vertices.push_back({p, {0, 0}, color});
    for (int i = 0; i < 3; ++i) batch.indices.push_back(base + i);
}

size_t DrawList::TriangleCount() const {
    size_t n = 0;
    for (const auto& b : mBatches) n += b.indices.size() / 3;
    return n;
}
