// Pictures and text strings packed into a few large textures, so that a frame
// of many small pictures is a few triangle calls. Each piece is copied in with
// its edge pixels repeated one pixel around it: filtering at its border then
// reads what it would read from a texture of its own, which repeats its edge.
// Every page also holds a spot of plain white, on which plain fills are drawn
// in the same calls as the pictures around them.
#pragma once

#include <memory>
#include <vector>

#include "platform/backend/sdl/ShelfPacker.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

// Where a piece lies: its page's texture, and its area there from 0 to 1.
struct AtlasPiece {
    SDL_Texture* texture = nullptr;
    int page = -1;
    PackedSpot spot;  // the room it takes, border included
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

class TextureAtlas {
public:
    // A page's size: pieces larger than this, border included, stay textures of
    // their own. One page holds the pictures of every shipped screen.
    static constexpr int kPageWidth = 2048, kPageHeight = 1024;

    explicit TextureAtlas(SDL_Renderer* renderer) : mRenderer(renderer) {}
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;
    ~TextureAtlas();

    // Copies the surface in (the surface is kept); false when it is too large
    // for a page or no page could be made.
    bool Add(SDL_Surface& surface, AtlasPiece& piece);
    // The piece is no longer drawn; a page nothing is drawn from is emptied.
    void Remove(const AtlasPiece& piece);
    // The centre of the page's white spot, as a texture coordinate.
    static float WhiteU() { return 2.0f / kPageWidth; }
    static float WhiteV() { return 2.0f / kPageHeight; }
    // A surface two pixels wider and higher in ARGB8888: the picture in the
    // middle and its edge pixels repeated around it. Null when it cannot be made.
    static SDL_Surface* WithBorder(SDL_Surface& surface);

private:
    struct Page {
        SDL_Texture* texture = nullptr;
        ShelfPacker packer{kPageWidth, kPageHeight};
        int pieces = 0;
    };
    bool NewPage();
    bool PlaceWhite(Page& page);

    SDL_Renderer* mRenderer;
    std::vector<std::unique_ptr<Page>> mPages;
};
