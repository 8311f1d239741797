// The shipped half-size copy first, when asked for and readable; else the file.
#include "platform/backend/sdl/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/backend/sdl/HalfPicture.h"

DecodedPicture PictureFile::Decode(const std::string& file, bool halfSize) {
    if (halfSize) {
        const std::string shipped = HalfPicture::ShippedFile(file);
        if (SDL_Surface* s = shipped.empty() ? nullptr : IMG_Load(shipped.c_str())) {
            // The texture is then made from the same format as one from HalfPicture::Make.
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
            if (argb) return {argb, true};
        }
    }
    return {IMG_Load(file.c_str()), false};
}
