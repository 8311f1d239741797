// A picture filling its node's rect: a sprite by resource path, tinted by
// `color`, or a plain rectangle of `color`; stretched, aspect-kept or 9-slice.
#pragma once

#include <string>

#include "platform/ui/Graphic.h"

// Simple stretches the whole sprite over the rect (or fits it, aspect kept, with
// preserveAspect); Sliced keeps the four `border` strips (in sprite pixels, drawn
// as canvas units, shrunk when the rect is smaller) and stretches the middle: a
// 9-slice panel or button. An empty sprite path draws a plain rectangle; a
// missing sprite draws nothing.
enum class ImageType { Simple, Sliced };

struct SliceBorder {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class Image : public Graphic {
public:
    std::string sprite;
    ImageType type = ImageType::Simple;
    SliceBorder border;
    bool preserveAspect = false;

    // Sets the node's size to the sprite's size in pixels, when it is known.
    void SetNativeSize();
    void Draw(DrawContext& context) override;
    std::string_view SpritePath() const override { return sprite; }

private:
    void DrawSliced(DrawContext& context, const NodeFrame& frame, const LocalRect& r, const TextureInfo& t);
};
