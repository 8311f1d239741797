// PNG header reading and the draw bookkeeping.
// Only the 24 bytes of a PNG signature and IHDR chunk are read, never pixels.
#include "platform/backend/headless/HeadlessRenderer.h"

#include <cmath>
#include <cstring>
#include <fstream>

#include "platform/ui/FixedTextMetrics.h"

// Answers size questions without decoding or drawing. ReadPngSize checks the signature and the
// IHDR tag, then builds the size from big-endian bytes, so 00 00 04 38 gives 1080; LoadTexture
// remembers the answer by file name. A file shorter than 24 bytes fails.
bool HeadlessRenderer::ReadPngSize(const std::string& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(h, kSignature, 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0) return false;
    auto be32 = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
    width = be32(16);
    height = be32(20);
    return width > 0 && height > 0;
}

TextureInfo HeadlessRenderer::LoadTexture(const std::string& file) {
    if (auto it = mTextures.find(file); it != mTextures.end()) return it->second;
    TextureInfo info;
    if (ReadPngSize(file, info.width, info.height)) info.id = mNextId++;
    // Failures are remembered too: a file missing at the first call keeps id 0 even if it appears
    // later.
    mTextures.emplace(file, info);
    return info;
}

TextureInfo HeadlessRenderer::TextTexture(std::string_view utf8, int pixelSize, bool bold) {
    FixedTextMetrics metrics;
    // Text shares one id and is not cached; sizes round up, so a width of 10.2 becomes 11.
    return {kTextTexture, static_cast<int>(std::ceil(metrics.Width(utf8, static_cast<float>(pixelSize), bold))),
            static_cast<int>(std::ceil(metrics.LineHeight(static_cast<float>(pixelSize), bold)))};
}

void HeadlessRenderer::Draw(const DrawList& list) {
    ++mDraws;
    mTriangles = list.TriangleCount();
    if (keepLastList) mLast = list;
}
