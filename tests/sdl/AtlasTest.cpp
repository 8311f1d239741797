// Packing pieces into atlas pages: shelves without overlaps, room given back and
// reused, the border of repeated edge pixels, and pieces drawn back from their
// page on SDL's software renderer showing their own pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/backend/sdl/ShelfPacker.h"
#include "platform/backend/sdl/TextureAtlas.h"

namespace {
struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

Uint32& At(SDL_Surface& s, int x, int y) { return static_cast<Uint32*>(s.pixels)[y * (s.pitch / 4) + x]; }

// A w x h ARGB picture whose every pixel differs: its coordinates and a seed.
Surface Picture(int w, int h, Uint32 seed) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) At(*s, x, y) = 0xff000000u | (seed << 16) | (static_cast<Uint32>(y) << 8) | static_cast<Uint32>(x);
    return s;
}

bool Overlap(const PackedSpot& a, const PackedSpot& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
}  // namespace

TEST(ShelfPackerTest, PlacesWithoutOverlapsInsideTheAreaUntilFull) {
    ShelfPacker packer(100, 60);
    std::vector<PackedSpot> spots;
    const int sizes[][2] = {{40, 20}, {40, 18}, {30, 20}, {50, 30}, {60, 10}, {100, 9}, {20, 20}};
    for (const auto& s : sizes) {
        PackedSpot at;
        if (!packer.Place(s[0], s[1], at)) continue;
        EXPECT_GE(at.w, s[0]);
        EXPECT_GE(at.h, s[1]);
        EXPECT_LE(at.x + s[0], 100);
        EXPECT_LE(at.y + s[1], 60);
        for (const PackedSpot& other : spots) EXPECT_FALSE(Overlap(at, other)) << at.x << "," << at.y;
        spots.push_back(at);
    }
    EXPECT_GE(spots.size(), 5u);
    PackedSpot at;
    EXPECT_FALSE(packer.Place(101, 1, at)) << "wider than the area";
    EXPECT_FALSE(packer.Place(90, 40, at)) << "no room left";
    EXPECT_FALSE(packer.Place(0, 5, at));
    packer.Reset();
    EXPECT_TRUE(packer.Place(90, 40, at));
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.y, 0);
}

TEST(ShelfPackerTest, RoomGivenBackHoldsTheNextPieceOfAboutItsSize) {
    ShelfPacker packer(64, 32);
    PackedSpot a, b, c;
    ASSERT_TRUE(packer.Place(64, 16, a));
    ASSERT_TRUE(packer.Place(64, 16, b));
    EXPECT_FALSE(packer.Place(30, 12, c)) << "full";
    packer.Give(a);
    EXPECT_FALSE(packer.Place(30, 6, c)) << "a piece far lower than the room would waste it";
    ASSERT_TRUE(packer.Place(30, 12, c));
    EXPECT_EQ(c.x, a.x);
    EXPECT_EQ(c.y, a.y);
    EXPECT_EQ(c.w, 64) << "the room keeps its size for the next time it is given back";
    packer.Give(c);
    EXPECT_TRUE(packer.Place(64, 16, c));
}

TEST(TextureAtlasTest, TheBorderRepeatsTheEdgePixels) {
    const Surface pic = Picture(3, 2, 7);
    const Surface out(TextureAtlas::WithBorder(*pic));
    ASSERT_TRUE(out);
    ASSERT_EQ(out->w, 5);
    ASSERT_EQ(out->h, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(At(*out, x, y), At(*pic, SDL_clamp(x - 1, 0, 2), SDL_clamp(y - 1, 0, 1))) << x << "," << y;
}

TEST(TextureAtlasTest, PiecesDrawnFromTheirPagesShowTheirOwnPixels) {
    const Surface target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        TextureAtlas atlas(renderer);
        std::vector<Surface> pictures;
        std::vector<AtlasPiece> pieces;
        for (Uint32 i = 0; i < 6; ++i) {
            pictures.push_back(Picture(10 + static_cast<int>(i) * 3, 8 + static_cast<int>(i), i + 1));
            AtlasPiece piece;
            ASSERT_TRUE(atlas.Add(*pictures.back(), piece));
            pieces.push_back(piece);
        }
        AtlasPiece tooLarge;
        EXPECT_FALSE(atlas.Add(*Picture(TextureAtlas::kPageWidth - 1, 4, 9), tooLarge)) << "no room for its border";
        for (size_t i = 0; i < pieces.size(); ++i) {
            const AtlasPiece& p = pieces[i];
            const SDL_Surface& pic = *pictures[i];
            EXPECT_EQ(p.page, 0);
            const float w = static_cast<float>(pic.w), h = static_cast<float>(pic.h);
            const SDL_Vertex v[4] = {{{0, 0}, {255, 255, 255, 255}, {p.u0, p.v0}},
                                     {{w, 0}, {255, 255, 255, 255}, {p.u1, p.v0}},
                                     {{w, h}, {255, 255, 255, 255}, {p.u1, p.v1}},
                                     {{0, h}, {255, 255, 255, 255}, {p.u0, p.v1}}};
            const int quad[6] = {0, 1, 2, 0, 2, 3};
            SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_NONE);
            SDL_RenderClear(renderer);
            SDL_RenderGeometry(renderer, p.texture, v, 4, quad, 6);
            SDL_RenderFlush(renderer);
            int wrong = 0;
            for (int y = 0; y < pic.h; ++y)
                for (int x = 0; x < pic.w; ++x)
                    wrong += At(*target, x, y) != At(const_cast<SDL_Surface&>(pic), x, y);
            EXPECT_EQ(wrong, 0) << "piece " << i;
        }
        // Every piece gone: the page starts again from its top-left corner.
        for (const AtlasPiece& p : pieces) atlas.Remove(p);
        AtlasPiece again;
        ASSERT_TRUE(atlas.Add(*pictures[5], again));
        EXPECT_EQ(again.page, 0);
        EXPECT_EQ(again.spot.y, pieces[0].spot.y);
        EXPECT_EQ(again.spot.x, pieces[0].spot.x);
    }
    SDL_DestroyRenderer(renderer);
}
