// The sprite cache, emptied whenever another backend is installed.
// Leans on AssetPaths for the assets folder and on the installed renderer.
#include "platform/ui/Sprites.h"

#include <map>

#include "platform/backend/Backend.h"
#include "platform/core/AssetPaths.h"
#include "platform/core/Log.h"

namespace {
// Maps sprite paths to textures loaded through the installed renderer. Get and Preload reach the
// map through Current, which empties it when the backend generation has changed, so no entry
// outlives the backend it was loaded with. Preload hands file names to the renderer but stores
// nothing here, so the first Get of a path still loads it.
struct Cache {
    int generation = 0;
    // The transparent std::less<> lets find take a string_view without building a string.
    std::map<std::string, TextureInfo, std::less<>> textures;
};

Cache& Current() {
    static Cache cache;
    if (cache.generation != Backend::Generation()) {
        cache.textures.clear();
        cache.generation = Backend::Generation();
    }
    return cache;
}
}  // namespace

void Sprites::Preload(const std::vector<std::string_view>& paths) {
    Renderer* renderer = Backend::GetRenderer();
    if (!renderer) return;
    Cache& cache = Current();
    std::vector<std::string> files;
    for (std::string_view path : paths)
        if (!path.empty() && cache.textures.find(path) == cache.textures.end()) files.push_back(FileFor(path));
    if (!files.empty()) renderer->Preload(files);
}

std::string Sprites::FileFor(std::string_view path) {
    const bool hasExtension = path.size() > 4 && path.substr(path.size() - 4) == ".png";
    return AssetPaths::Resolve(hasExtension ? std::string(path) : std::string(path) + ".png");
}

TextureInfo Sprites::Get(std::string_view path) {
    Renderer* renderer = Backend::GetRenderer();
    if (!renderer || path.empty()) return {};
    Cache& cache = Current();
    if (auto it = cache.textures.find(path); it != cache.textures.end()) return it->second;
    const TextureInfo info = renderer->LoadTexture(FileFor(path));
    if (!info.Valid()) Log::Warning("Sprite not found: " + std::string(path));
    // Failed loads are stored too, so a missing file is neither tried nor logged again until the
    // backend changes.
    cache.textures.emplace(std::string(path), info);
    return info;
}
