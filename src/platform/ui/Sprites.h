// Sprites by resource path: "Textures/UI/Star" is the file
// <assets>/Textures/UI/Star.png, loaded through the installed renderer once
// and kept. A missing file logs one line naming the path (once per path) and
// reads as an invalid texture; with no renderer installed every path reads as
// an invalid texture and nothing is logged.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/Renderer.h"

class Sprites {
public:
    static TextureInfo Get(std::string_view path);
    // Lets the renderer decode the files of paths not loaded yet, all at once;
    // Get still loads, logs and keeps each path as before.
    static void Preload(const std::vector<std::string_view>& paths);
    // The file a sprite path names.
    static std::string FileFor(std::string_view path);
};
