// The box filter over 8-bit channels, through RGBA32, and where the shipped
// half-size copies lie.
#include "platform/backend/sdl/HalfPicture.h"

#include <SDL.h>
#include <sys/stat.h>  // for telling whether a copy is shipped

#include "platform/core/AssetPaths.h"

// Make does not check this itself. Even sides give every output pixel a whole 2x2 block: 1024x512
// passes, 1023x512 and 1024x510 do not.
bool HalfPicture::Fits(const SDL_Surface& surface, bool opaque) {
    return opaque && surface.w >= kMinSide && surface.h >= kMinSide && surface.w % 2 == 0 && surface.h % 2 == 0;
}

SDL_Surface* HalfPicture::Make(SDL_Surface& surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, rgba->w / 2, rgba->h / 2, 32, SDL_PIXELFORMAT_RGBA32);
    if (half) {
        for (int y = 0; y < half->h; ++y) {
            const auto* top = static_cast<const Uint8*>(rgba->pixels) + 2 * y * rgba->pitch;
            const Uint8* bottom = top + rgba->pitch;
            auto* out = static_cast<Uint8*>(half->pixels) + y * half->pitch;
            for (int x = 0; x < half->w * 4; ++x) {
                // Maps an output byte to the same channel of the block's left pixel, eight source
                // bytes per block: x = 5 is pixel 1, channel 1, so at = 9 and its right neighbour
                // is 13.
                const int at = (x / 4) * 8 + x % 4;
                // Adding 2 before dividing rounds to nearest: 1, 2, 2, 2 sum to 7, and 9 / 4 gives
                // 2.
                out[x] = static_cast<Uint8>((top[at] + top[at + 4] + bottom[at] + bottom[at + 4] + 2) / 4);
            }
        }
    }
    SDL_FreeSurface(rgba);
    return half;
}

std::string HalfPicture::ShippedFile(const std::string& file) {
    const std::string root = AssetPaths::Root() + "/";
    // The root ends in a slash here, so a sibling folder whose name merely starts the same does
    // not match.
    if (file.compare(0, root.size(), root) != 0) return {};
    std::string half = AssetPaths::Resolve("HalfSize/" + file.substr(root.size()));
    struct stat st {};
    return ::stat(half.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? half : std::string();
}
