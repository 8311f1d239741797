// Drawing on the page's canvas 2D: sprites are the images the page loaded at
// start, text is drawn by the browser's fonts into textures of its own, and a
// frame's draw list goes to the page in one call as a flat buffer.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/backend/Renderer.h"
#include "platform/core/Color.h"

// Buffer layout, per batch: texture id, vertex count, index count, then five
// words a vertex (x, y, u, v, colour as 0xAABBGGRR bits) and one word an index
// (bits of an unsigned int).
// Implements every Renderer call; OutputSize is the canvas's backing size
// (CSS size times the device pixel ratio), read once a frame.
class WebRenderer : public Renderer {
public:
    WebRenderer();
    ~WebRenderer() override;
    WebRenderer(const WebRenderer&) = delete;
    WebRenderer& operator=(const WebRenderer&) = delete;

    PixelSize OutputSize() const override { return mSize; }
    TextureInfo LoadTexture(const std::string& file) override;
    TextureInfo TextTexture(std::string_view utf8, int pixelSize, bool bold) override;
    void Draw(const DrawList& list) override;

    // Reads the canvas size; the frame step calls it before each frame.
    void Refresh();
    // Sends the frame drawn last (if any was drawn since) to the page.
    void Present(Color clear);

private:
    struct TextEntry {
        TextureInfo info;
        long long lastFrame = 0;
    };
    void DropUnusedText();

    PixelSize mSize{1, 1};
    int mNextId = 1;
    std::map<std::string, TextureInfo> mFiles;
    std::map<std::tuple<std::string, int, bool>, TextEntry> mText;
    std::vector<float> mBuffer;
    bool mPending = false;
    long long mFrame = 0;
};
