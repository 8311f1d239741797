// The pictures the menu draws in its first frame, by path below the assets
// folder: one list with the web build's (cmake/web/menu-assets.txt, which
// cmake/app.cmake compiles in). The window decodes them while it opens; the
// desktop's smoke test fails when its first frame draws a picture not on it.
#pragma once

#include <string>
#include <vector>

class MenuPictures {
public:
    static const std::vector<std::string>& Paths();
};
