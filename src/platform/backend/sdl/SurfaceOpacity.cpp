// Alpha of 32-bit pixels read through the format's mask; palettes by their
// colours and colour key.
#include "platform/backend/sdl/SurfaceOpacity.h"

#include <SDL.h>

// Answers true only once no alpha below full can be left: the format has none, or every palette
// entry or pixel was checked. A surface that needs locking or has a colour key is refused before
// its pixels are read.
bool SurfaceOpacity::Opaque(const SDL_Surface& surface) {
    const SDL_PixelFormat* f = surface.format;
    if (!f || SDL_MUSTLOCK(&surface) || !surface.pixels) return false;
    if (SDL_HasColorKey(const_cast<SDL_Surface*>(&surface))) return false;
    if (f->palette) {
        for (int i = 0; i < f->palette->ncolors; ++i)
            if (f->palette->colors[i].a != 255) return false;
        return true;
    }
    if (f->Amask == 0) return true;
    if (f->BytesPerPixel != 4) return false;
    const Uint32 mask = f->Amask;
    const auto* row = static_cast<const Uint8*>(surface.pixels);
    // Rows advance by pitch, in bytes, because a row may be padded beyond w * 4.
    for (int y = 0; y < surface.h; ++y, row += surface.pitch) {
        const auto* p = reinterpret_cast<const Uint32*>(row);
        for (int x = 0; x < surface.w; ++x)
            if ((p[x] & mask) != mask) return false;
    }
    return true;
}
