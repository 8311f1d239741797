// Pages of ARGB8888 textures filled with SDL_UpdateTexture, the bordered copy of
// a piece, and the emptying of pages nothing is drawn from.
#include "platform/backend/sdl/TextureAtlas.h"

#include <SDL.h>

#include <cstring>

namespace {
// The white spot's side; its centre lies a pixel away from any other piece.
constexpr int kWhiteSide = 4;
}  // namespace

TextureAtlas::~TextureAtlas() {
    // Pieces hold these texture pointers without owning them, so none may be drawn after this. The
    // renderer must still exist here, since destroying it frees its textures too.
    for (const auto& page : mPages) SDL_DestroyTexture(page->texture);
}

// The caller frees the result. The source is converted first, so that whole rows can be copied as
// 32-bit pixels whatever its format.
SDL_Surface* TextureAtlas::WithBorder(SDL_Surface& surface) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, surface.w + 2, surface.h + 2, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!copy) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    auto row = [](SDL_Surface* s, int y) { return static_cast<Uint32*>(s->pixels) + y * (s->pitch / 4); };
    for (int y = 0; y < out->h; ++y) {
        // The clamp repeats the first and last rows: for a picture 3 high, output rows 0 to 4 read
        // rows 0, 0, 1, 2, 2. With the side pixels below, the corners are filled too.
        const Uint32* from = row(copy, SDL_clamp(y - 1, 0, copy->h - 1));
        Uint32* to = row(out, y);
        std::memcpy(to + 1, from, static_cast<size_t>(copy->w) * 4);
        to[0] = from[0];
        to[out->w - 1] = from[copy->w - 1];
    }
    SDL_FreeSurface(copy);
    return out;
}

// Must be the first placement in an empty packer: the spot then lands at 0,0, and its centre at
// pixel 2,2 is what WhiteU and WhiteV give for every page.
bool TextureAtlas::PlaceWhite(Page& page) {
    PackedSpot spot;
    if (!page.packer.Place(kWhiteSide, kWhiteSide, spot)) return false;
    Uint32 white[kWhiteSide * kWhiteSide];
    for (Uint32& p : white) p = 0xffffffffu;
    const SDL_Rect at{spot.x, spot.y, kWhiteSide, kWhiteSide};
    return SDL_UpdateTexture(page.texture, &at, white, kWhiteSide * 4) == 0;
}

bool TextureAtlas::NewPage() {
    auto page = std::make_unique<Page>();
    page->texture = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageWidth, kPageHeight);
    if (!page->texture) return false;
    SDL_SetTextureBlendMode(page->texture, SDL_BLENDMODE_BLEND);
    if (!PlaceWhite(*page)) {
        SDL_DestroyTexture(page->texture);
        return false;
    }
    mPages.push_back(std::move(page));
    return true;
}

bool TextureAtlas::Add(SDL_Surface& surface, AtlasPiece& piece) {
    const int w = surface.w + 2, h = surface.h + 2;
    if (surface.w <= 0 || surface.h <= 0 || w > kPageWidth || h > kPageHeight) return false;
    size_t p = 0;
    PackedSpot spot;
    while (p < mPages.size() && !mPages[p]->packer.Place(w, h, spot)) ++p;
    // When no page has room, p equals the page count, which is the index NewPage gives the page it
    // appends.
    if (p == mPages.size() && (!NewPage() || !mPages[p]->packer.Place(w, h, spot))) return false;
    SDL_Surface* bordered = WithBorder(surface);
    if (!bordered) {
        mPages[p]->packer.Give(spot);
        return false;
    }
    Page& page = *mPages[p];
    const SDL_Rect at{spot.x, spot.y, w, h};
    const bool copied = SDL_UpdateTexture(page.texture, &at, bordered->pixels, bordered->pitch) == 0;
    SDL_FreeSurface(bordered);
    if (!copied) {
        page.packer.Give(spot);
        return false;
    }
    ++page.pieces;
    const float pw = kPageWidth, ph = kPageHeight;
    piece.texture = page.texture;
    piece.page = static_cast<int>(p);
    piece.spot = spot;
    // The coordinates leave the border out and use the surface's own size, as the spot may be
    // higher than the piece. A surface 10 wide at spot.x 4 spans 5/2048 to 15/2048.
    piece.u0 = static_cast<float>(spot.x + 1) / pw;
    piece.v0 = static_cast<float>(spot.y + 1) / ph;
    piece.u1 = static_cast<float>(spot.x + 1 + surface.w) / pw;
    piece.v1 = static_cast<float>(spot.y + 1 + surface.h) / ph;
    return true;
}

void TextureAtlas::Remove(const AtlasPiece& piece) {
    if (piece.page < 0 || piece.page >= static_cast<int>(mPages.size())) return;
    Page& page = *mPages[static_cast<size_t>(piece.page)];
    page.packer.Give(piece.spot);
    // Each added piece must be removed exactly once, or this count empties a page still in use.
    // The reset forgets the white spot's place as well, so it is placed again before any new piece
    // can take that corner.
    if (--page.pieces > 0) return;
    page.packer.Reset();
    PlaceWhite(page);
}
