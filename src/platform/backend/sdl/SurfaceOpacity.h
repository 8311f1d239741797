// Whether a decoded picture is opaque all over, so that drawing it needs no
// blending. Formats it cannot read quickly count as not opaque.
#pragma once

struct SDL_Surface;

class SurfaceOpacity {
public:
    static bool Opaque(const SDL_Surface& surface);
};
