// The assets folder in use.
#include "platform/core/AssetPaths.h"

namespace {
// Holds the one folder path that the three functions share; setting an empty root brings back
// "assets" rather than producing paths that start with "/".
std::string& Current() {
    static std::string root = "assets";
    return root;
}
}  // namespace

std::string AssetPaths::Root() { return Current(); }

void AssetPaths::SetRoot(std::string root) { Current() = root.empty() ? "assets" : std::move(root); }

std::string AssetPaths::Resolve(std::string_view relative) { return Current() + "/" + std::string(relative); }
