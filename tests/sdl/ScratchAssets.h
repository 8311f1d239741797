// An assets folder of a test's own, with small opaque pictures written into it
// and set as the assets root until the test ends.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>  // for a folder name of this process's own

#include <filesystem>
#include <string>

#include "platform/core/AssetPaths.h"

struct ScratchAssets {
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("mp-scratch-assets-" + std::to_string(::getpid()));
    std::string before = AssetPaths::Root();

    ScratchAssets() {
        std::filesystem::create_directories(root / "HalfSize/Textures");
        std::filesystem::create_directories(root / "Textures");
        AssetPaths::SetRoot(root.string());
    }
    ~ScratchAssets() {
        AssetPaths::SetRoot(before);
        std::filesystem::remove_all(root);
    }
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;

    // A w x h PNG of one colour at `rel` below the root; its full path.
    std::string Write(const std::string& rel, int w, int h) const {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 10, 200, 30));
        const std::string file = (root / rel).string();
        IMG_SavePNG(s, file.c_str());
        SDL_FreeSurface(s);
        return file;
    }
    // A file at `rel` that is no picture; its full path.
    std::string WriteBroken(const std::string& rel) const {
        const std::string file = (root / rel).string();
        if (FILE* f = std::fopen(file.c_str(), "w")) {
            std::fputs("not a picture", f);
            std::fclose(f);
        }
        return file;
    }
};
