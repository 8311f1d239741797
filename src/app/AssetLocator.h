// Finds the assets folder the program runs with: the one named by --assets,
// else by the setting MP_ASSETS, else "assets" beside the program (the build
// folder holds a link to the source tree's), else the one of its install
// prefix (<prefix>/share/memory-parade/assets for <prefix>/bin/memory-parade).
// A folder counts when it holds content/content.json.
#pragma once

#include <string>
#include <vector>

struct AssetLocator {
    // The folder found, or empty with `error` set: one line naming where it
    // looked. `badValue` tells a named folder that is not one (a bad argument)
    // from none found.
    struct Result {
        std::string folder;
        std::string error;
        bool badValue = false;
    };
    static Result Find(const std::string& flag, const char* env, const std::string& programPath);
    // The running program's own path (from /proc on Linux), else `argv0`.
    static std::string ProgramPath(const char* argv0);
    static bool IsAssetsFolder(const std::string& path);
};
