// The assets folder lookup.
#include "platform/core/AssetPaths.h"

#include <cstdlib>
#include <sys/stat.h>  // for checking that a folder exists

namespace {
std::string& Override() {
    static std::string root;
    return root;
}
// Unused where the build names no assets folder.
[[maybe_unused]] bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
}  // namespace

std::string AssetPaths::Root() {
    if (!Override().empty()) return Override();
    if (const char* env = std::getenv("MEMORY_PARADE_ASSETS"); env && *env) return env;
#ifdef MP_ASSET_DIR
    if (IsFolder(MP_ASSET_DIR)) return MP_ASSET_DIR;
#endif
    return "assets";
}

void AssetPaths::SetRoot(std::string root) { Override() = std::move(root); }

std::string AssetPaths::Resolve(std::string_view relative) { return Root() + "/" + std::string(relative); }
