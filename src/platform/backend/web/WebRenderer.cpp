// Texture ids, text texture lifetimes and the flat frame buffer.
// Text textures not drawn for a few seconds are freed on the page.
#include "platform/backend/web/WebRenderer.h"

#include <cstring>

#include "platform/backend/web/WebBridge.h"

namespace {
// Gives out texture ids for images and text, and flattens each draw list into one float array for
// the page. Draw fills the array and marks it pending; Present sends it and clears the mark, so a
// second Present without a Draw between them sends nothing. Both look-ups take ids from one
// counter and cache failures as well as successes. Text entries remember the frame they were last
// asked for, and Draw frees those left unasked for more than 180 Draw calls.
constexpr long long kTextFrames = 180;

// Copies the bit pattern unchanged; a numeric conversion to float would round large integers, such
// as a packed colour.
float Bits(uint32_t value) {
    float f;
    std::memcpy(&f, &value, sizeof f);
    return f;
}

// Red lands in the lowest byte: opaque red (255, 0, 0, 255) gives 0xFF0000FF.
uint32_t Pack(Color c) {
    return static_cast<uint32_t>(c.r) | static_cast<uint32_t>(c.g) << 8 | static_cast<uint32_t>(c.b) << 16 |
           static_cast<uint32_t>(c.a) << 24;
}
}  // namespace

WebRenderer::WebRenderer() { Refresh(); }

WebRenderer::~WebRenderer() {
    for (const auto& [key, entry] : mText)
        if (entry.info.Valid()) mpw_texture_free(entry.info.id);
}

void WebRenderer::Refresh() {
    int size[2] = {1, 1};
    mpw_output_size(size);
    mSize = {size[0] > 0 ? size[0] : 1, size[1] > 0 ? size[1] : 1};
}

TextureInfo WebRenderer::LoadTexture(const std::string& file) {
    if (auto it = mFiles.find(file); it != mFiles.end()) return it->second;
    TextureInfo info;
    int size[2] = {0, 0};
    // The id is used up only on success; after a failure the next load tries the same number.
    if (mpw_texture_load(file.c_str(), mNextId, size)) info = {mNextId++, size[0], size[1]};
    mFiles.emplace(file, info);
    return info;
}

TextureInfo WebRenderer::TextTexture(std::string_view utf8, int pixelSize, bool bold) {
    auto key = std::make_tuple(std::string(utf8), pixelSize, bold);
    if (auto it = mText.find(key); it != mText.end()) {
        // Asking again is what keeps a texture alive, so callers should ask each frame rather than
        // hold on to the info.
        it->second.lastFrame = mFrame;
        return it->second.info;
    }
    TextureInfo info;
    int size[2] = {0, 0};
    if (mpw_text_texture(std::get<0>(key).c_str(), pixelSize, bold ? 1 : 0, mNextId, size))
        info = {mNextId++, size[0], size[1]};
    mText.emplace(std::move(key), TextEntry{info, mFrame});
    return info;
}

void WebRenderer::Draw(const DrawList& list) {
    mBuffer.clear();
    for (const DrawBatch& batch : list.Batches()) {
        mBuffer.push_back(static_cast<float>(batch.texture));
        // The counts let the reader find where the batch ends: 4 vertices and 6 indices take 3 +
        // 20 + 6 = 29 floats.
        mBuffer.push_back(static_cast<float>(batch.vertices.size()));
        mBuffer.push_back(static_cast<float>(batch.indices.size()));
        for (const DrawVertex& v : batch.vertices) {
            mBuffer.insert(mBuffer.end(), {v.position.x, v.position.y, v.uv.x, v.uv.y, Bits(Pack(v.color))});
        }
        for (int i : batch.indices) mBuffer.push_back(Bits(static_cast<uint32_t>(i)));
    }
    mPending = true;
    DropUnusedText();
    ++mFrame;
}

void WebRenderer::Present(Color clear) {
    if (!mPending) return;
    mpw_draw(mBuffer.data(), static_cast<int>(mBuffer.size()), Pack(clear));
    mPending = false;
}

void WebRenderer::DropUnusedText() {
    for (auto it = mText.begin(); it != mText.end();) {
        // Text last asked for in frame 10 survives the Draw of frame 190 and goes in that of 191,
        // where the difference is 181.
        if (mFrame - it->second.lastFrame > kTextFrames) {
            if (it->second.info.Valid()) mpw_texture_free(it->second.info.id);
            it = mText.erase(it);
        } else {
            ++it;
        }
    }
}
