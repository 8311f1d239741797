// The shipped half-size pictures (assets/HalfSize/) against the renderer's own
// halving of the pictures they stand for, and which file a window decodes.
// Runs in the source tree, where assets/ is.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/sdl/HalfPicture.h"
#include "platform/backend/sdl/PictureFile.h"
#include "platform/backend/sdl/SurfaceOpacity.h"
#include "platform/core/AssetPaths.h"
#include "sdl/ScratchAssets.h"

namespace fs = std::filesystem;

namespace {
struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

Surface Load(const fs::path& file) { return Surface(IMG_Load(file.string().c_str())); }

Surface AsRgba(SDL_Surface& s) { return Surface(SDL_ConvertSurfaceFormat(&s, SDL_PIXELFORMAT_RGBA32, 0)); }

// The first pixel where two RGBA32 surfaces differ, as "x,y", or "" when they are the same.
std::string FirstDifference(SDL_Surface& a, SDL_Surface& b) {
    for (int y = 0; y < a.h; ++y) {
        const auto* ra = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
        const auto* rb = static_cast<const Uint8*>(b.pixels) + y * b.pitch;
        for (int x = 0; x < a.w * 4; ++x)
            if (ra[x] != rb[x]) return std::to_string(x / 4) + "," + std::to_string(y);
    }
    return "";
}

}  // namespace

TEST(HalfSizeAssetsTest, EveryPictureTheRendererHalvesIsShippedHalvedTheSameWay) {
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator("assets/Textures")) {
        if (entry.path().extension() != ".png") continue;
        Surface whole = Load(entry.path());
        ASSERT_TRUE(whole) << entry.path();
        const fs::path shipped = "assets/HalfSize" / entry.path().lexically_relative("assets");
        if (!HalfPicture::Fits(*whole, SurfaceOpacity::Opaque(*whole))) {
            EXPECT_FALSE(fs::exists(shipped)) << shipped << " stands for a picture the renderer does not halve";
            continue;
        }
        ++checked;
        Surface half = Load(shipped);
        ASSERT_TRUE(half) << shipped << " is missing: run /usr/bin/python3 assets/tools/make_half_size.py";
        Surface made(HalfPicture::Make(*whole));
        ASSERT_EQ(half->w, made->w) << shipped;
        ASSERT_EQ(half->h, made->h) << shipped;
        EXPECT_TRUE(SurfaceOpacity::Opaque(*half)) << shipped;
        Surface rgba = AsRgba(*half);
        EXPECT_EQ(FirstDifference(*rgba, *made), "")
            << shipped << " differs from the picture halved: run /usr/bin/python3 assets/tools/make_half_size.py";
    }
    EXPECT_GT(checked, 0) << "the meadow is halved for small windows";
    for (const auto& entry : fs::recursive_directory_iterator("assets/HalfSize")) {
        if (!entry.is_regular_file()) continue;
        EXPECT_TRUE(fs::exists("assets" / entry.path().lexically_relative("assets/HalfSize")))
            << entry.path() << " has no picture it stands for";
    }
}

TEST(HalfSizeAssetsTest, AWindowThatHalvesDecodesTheShippedCopyAndOtherwiseTheFile) {
    ScratchAssets assets;
    const std::string meadow = assets.Write("Textures/Meadow.png", 8, 6);
    assets.Write("HalfSize/Textures/Meadow.png", 4, 3);
    const std::string plain = assets.Write("Textures/Plain.png", 8, 6);
    const std::string broken = assets.Write("Textures/Broken.png", 8, 6);
    assets.WriteBroken("HalfSize/Textures/Broken.png");
    struct Case {
        const char* what;
        std::string file;
        bool halfSize;
        int width;  // 0: nothing decoded
        bool half;
    };
    const Case cases[] = {
        {"a halving window takes the shipped copy", meadow, true, 4, true},
        {"a whole window takes the file", meadow, false, 8, false},
        {"no copy shipped: the file", plain, true, 8, false},
        {"an unreadable copy: the file", broken, true, 8, false},
        {"no file at all: nothing", (assets.root / "Textures/Missing.png").string(), true, 0, false},
    };
    for (const Case& c : cases) {
        DecodedPicture p = PictureFile::Decode(c.file, c.halfSize);
        Surface s(p.surface);
        EXPECT_EQ(s ? s->w : 0, c.width) << c.what;
        EXPECT_EQ(p.half, c.half) << c.what;
        if (p.half) {
            EXPECT_EQ(s->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888)) << c.what;
        }
    }
}
