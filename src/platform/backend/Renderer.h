// What a backend draws with: textures loaded from PNG files, white text rendered
// to textures, and the canvas's draw list. The headless renderer draws nothing
// but still answers which files exist and how big they are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/DrawList.h"

struct TextureInfo {
    TextureId id = 0;  // 0: missing or unreadable
    int width = 0, height = 0;
    bool Valid() const { return id != 0; }
};

struct PixelSize {
    int width = 0, height = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // The drawing area in pixels.
    virtual PixelSize OutputSize() const = 0;
    // A PNG file, loaded once and kept; id 0 when it is missing or unreadable.
    virtual TextureInfo LoadTexture(const std::string& file) = 0;
    // `utf8` in white on transparent at `pixelSize`; the texture stays valid at
    // least until the end of the next Draw. Id 0 when there is no font.
    virtual TextureInfo TextTexture(std::string_view utf8, int pixelSize, bool bold) = 0;
    virtual void Draw(const DrawList& list) = 0;
    // PNG files about to be drawn: a backend may decode them now, side by side,
    // so that LoadTexture finds them ready. Nothing is said about failures here.
    virtual void Preload(const std::vector<std::string>& files) { (void)files; }
};
