// A picture at half its size, each pixel the rounded mean of a 2x2 block. A
// window at most half the canvas's reference size draws the large opaque
// pictures (the meadow) at half their authored size or less: a texture that
// size costs about half as much to draw on a software renderer as sampling the
// full one down, and shows each pixel as the mean of the ones it covers.
// The large opaque pictures are also shipped at half size, made the same way
// (assets/tools/make_half_size.py, checked against Make by a test), so that such
// a window decodes the small file instead of halving the large one.
#pragma once

#include <string>

struct SDL_Surface;

class HalfPicture {
public:
    // Pictures smaller than this on either side are kept as they are.
    static constexpr int kMinSide = 512;

    // Whether Make takes the surface: opaque, even sides, large enough.
    static bool Fits(const SDL_Surface& surface, bool opaque);
    // A new RGBA surface; null when it cannot be made. The source is kept.
    static SDL_Surface* Make(SDL_Surface& surface);
    // The shipped half-size copy of a picture file under the assets folder
    // (<assets>/HalfSize/<its path below the assets>), or "" when there is none.
    static std::string ShippedFile(const std::string& file);
};
