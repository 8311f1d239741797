// Where the game's assets folder is. The program sets it at start; until then,
// and in tests, it is "assets" in the working folder. Content, pictures and
// sounds are found below it.
#pragma once

#include <string>
#include <string_view>

class AssetPaths {
public:
    static std::string Root();
    static void SetRoot(std::string root);
    // Root() + "/" + relative.
    static std::string Resolve(std::string_view relative);
};
