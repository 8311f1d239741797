// Where the game's assets folder is: the setting MEMORY_PARADE_ASSETS when set,
// else the folder the build was configured with, else "assets" beside the
// working folder. Content, pictures, sounds and fonts are found below it.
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
