// Decoding a picture file for a texture, on any thread (SDL_image and surfaces
// only, no renderer): the file itself, or, for a window that draws it from a
// half-size texture, its shipped half-size copy where there is one (HalfPicture).
#pragma once

#include <string>

struct SDL_Surface;

struct DecodedPicture {
    SDL_Surface* surface = nullptr;  // null: missing or unreadable; whoever takes it frees it
    bool half = false;               // the shipped half-size copy, in ARGB8888 as a halved picture's texture
};

class PictureFile {
public:
    // `halfSize`: the window draws large opaque pictures from half-size textures.
    static DecodedPicture Decode(const std::string& file, bool halfSize);
};
