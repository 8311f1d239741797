// Sprites by resource path: "Textures/UI/Star" is the file
// <assets>/Textures/UI/Star.png, loaded through the installed renderer once
// and kept. A missing file logs one line naming the path (once per path) and
// reads as an invalid texture; with no renderer installed every path reads as
// an invalid texture and nothing is logged.
#pragma once

#include <string>
#include <string_view>

#include "platform/backend/Renderer.h"

class Sprites {
public:
    static TextureInfo Get(std::string_view path);
    // The file a sprite path names.
    static std::string FileFor(std::string_view path);
};
