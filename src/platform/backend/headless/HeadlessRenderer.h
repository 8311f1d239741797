// The headless renderer: draws nothing. It implements every Renderer call:
// textures "load" when the PNG file exists (their size read from its header),
// text textures are sized by the fixed metrics, and Draw keeps counts of what
// it was given (and the list itself when keepLastList is set) for tests.
#pragma once

#include <map>
#include <string>

#include "platform/backend/Renderer.h"

class HeadlessRenderer : public Renderer {
public:
    static constexpr TextureId kTextTexture = -1;

    explicit HeadlessRenderer(PixelSize size = {1080, 1920}) : mSize(size) {}
    void SetOutputSize(PixelSize size) { mSize = size; }

    PixelSize OutputSize() const override { return mSize; }
    TextureInfo LoadTexture(const std::string& file) override;
    TextureInfo TextTexture(std::string_view utf8, int pixelSize, bool bold) override;
    void Draw(const DrawList& list) override;

    bool keepLastList = false;
    const DrawList& LastList() const { return mLast; }
    size_t LastTriangleCount() const { return mTriangles; }
    long long DrawCount() const { return mDraws; }

    // Width and height from a PNG file's header; false when it is not a PNG.
    static bool ReadPngSize(const std::string& file, int& width, int& height);

private:
    PixelSize mSize;
    std::map<std::string, TextureInfo> mTextures;
    TextureId mNextId = 1;
    DrawList mLast;
    size_t mTriangles = 0;
    long long mDraws = 0;
};
