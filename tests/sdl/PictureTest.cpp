// Pictures in memory, before any texture: which count as opaque, and the
// half-size copy large opaque ones get in a small window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/backend/sdl/HalfPicture.h"
#include "platform/backend/sdl/SurfaceOpacity.h"

namespace {
struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

Surface Make(int w, int h, Uint32 format, Uint32 fill) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
    SDL_FillRect(s.get(), nullptr, fill);
    return s;
}

Uint8* Pixel(SDL_Surface& s, int x, int y) { return static_cast<Uint8*>(s.pixels) + y * s.pitch + x * 4; }
}  // namespace

TEST(SurfaceOpacityTest, TellsOpaquePicturesFromOnesWithAnyClearPixel) {
    struct Case {
        const char* what;
        Uint32 format;
        Uint32 fill;
        bool clearCorner;
        bool opaque;
    };
    const Case cases[] = {
        {"full alpha everywhere", SDL_PIXELFORMAT_RGBA32, 0xff336699u, false, true},
        {"half alpha everywhere", SDL_PIXELFORMAT_RGBA32, 0x80336699u, false, false},
        {"one clear pixel", SDL_PIXELFORMAT_RGBA32, 0xff336699u, true, false},
        {"alpha in the top byte", SDL_PIXELFORMAT_ARGB8888, 0xff336699u, false, true},
        {"no alpha channel", SDL_PIXELFORMAT_RGB888, 0x00336699u, false, true},
    };
    for (const Case& c : cases) {
        Surface s = Make(7, 5, c.format, c.fill);
        if (c.clearCorner) *reinterpret_cast<Uint32*>(Pixel(*s, 6, 4)) = 0;
        EXPECT_EQ(SurfaceOpacity::Opaque(*s), c.opaque) << c.what;
    }
}

TEST(SurfaceOpacityTest, APaletteIsOpaqueOnlyWithoutClearColoursOrAColourKey) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 8, SDL_PIXELFORMAT_INDEX8));
    SDL_Color colours[2] = {{10, 20, 30, 255}, {40, 50, 60, 255}};
    SDL_SetPaletteColors(s->format->palette, colours, 0, 2);
    for (int i = 2; i < s->format->palette->ncolors; ++i) s->format->palette->colors[i].a = 255;
    EXPECT_TRUE(SurfaceOpacity::Opaque(*s));
    SDL_SetColorKey(s.get(), SDL_TRUE, 1);
    EXPECT_FALSE(SurfaceOpacity::Opaque(*s));
    SDL_SetColorKey(s.get(), SDL_FALSE, 0);
    s->format->palette->colors[1].a = 0;
    EXPECT_FALSE(SurfaceOpacity::Opaque(*s));
}

TEST(HalfPictureTest, TakesOnlyLargeOpaquePicturesWithEvenSides) {
    const int big = HalfPicture::kMinSide;
    Surface even = Make(big, big + 2, SDL_PIXELFORMAT_RGBA32, 0xffffffffu);
    Surface odd = Make(big + 1, big, SDL_PIXELFORMAT_RGBA32, 0xffffffffu);
    Surface small = Make(big - 2, big, SDL_PIXELFORMAT_RGBA32, 0xffffffffu);
    EXPECT_TRUE(HalfPicture::Fits(*even, true));
    EXPECT_FALSE(HalfPicture::Fits(*even, false));
    EXPECT_FALSE(HalfPicture::Fits(*odd, true));
    EXPECT_FALSE(HalfPicture::Fits(*small, true));
}

TEST(HalfPictureTest, EachPixelIsTheRoundedMeanOfItsBlock) {
    Surface s = Make(4, 2, SDL_PIXELFORMAT_RGBA32, 0xff000000u);
    // The left block's red channel: 0, 1, 2, 4 (mean 1.75, rounds to 2); the right
    // block is 10, 20, 30, 41 in green (25.25, rounds to 25).
    const Uint8 reds[4] = {0, 1, 2, 4}, greens[4] = {10, 20, 30, 41};
    const int at[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        Pixel(*s, at[i][0], at[i][1])[0] = reds[i];
        Pixel(*s, at[i][0] + 2, at[i][1])[1] = greens[i];
    }
    Surface half(HalfPicture::Make(*s));
    ASSERT_TRUE(half);
    ASSERT_EQ(half->w, 2);
    ASSERT_EQ(half->h, 1);
    EXPECT_EQ(Pixel(*half, 0, 0)[0], 2);
    EXPECT_EQ(Pixel(*half, 1, 0)[1], 25);
    EXPECT_EQ(Pixel(*half, 0, 0)[3], 255);
    EXPECT_EQ(Pixel(*half, 1, 0)[3], 255);
}
