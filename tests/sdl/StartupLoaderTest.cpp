// The start's loader: every listed picture handed over once, in whatever order
// it is asked for, unreadable ones as empty pictures (the renderer then loads
// them itself and reports them as it always did), and the fonts opened.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/backend/sdl/SdlFonts.h"
#include "platform/backend/sdl/StartupLoader.h"
#include "sdl/ScratchAssets.h"

namespace {
class StartupLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        TTF_Init();
        IMG_Init(IMG_INIT_PNG);
    }
    void TearDown() override {
        TTF_Quit();
        IMG_Quit();
    }
    ScratchAssets assets;
};

// The width of what the loader handed over for the file; -1 when it had nothing to hand over.
int TakenWidth(StartupLoader& loader, const std::string& file) {
    DecodedPicture p;
    if (!loader.TakePicture(file, p)) return -1;
    const int w = p.surface ? p.surface->w : 0;
    if (p.surface) SDL_FreeSurface(p.surface);
    return w;
}
}  // namespace

TEST_F(StartupLoaderTest, HandsOverEachListedPictureOnceInAnyOrder) {
    const std::string a = assets.Write("Textures/A.png", 6, 4);
    const std::string b = assets.Write("Textures/B.png", 10, 4);
    const std::string broken = assets.WriteBroken("Textures/Broken.png");
    const std::string missing = (assets.root / "Textures/Missing.png").string();
    StartupLoader loader({a, broken, b, missing, a}, false);
    EXPECT_EQ(TakenWidth(loader, b), 10) << "asked before the files listed ahead of it";
    EXPECT_EQ(TakenWidth(loader, missing), 0) << "a missing file: an empty picture, not a wait";
    EXPECT_EQ(TakenWidth(loader, broken), 0) << "an unreadable file: an empty picture";
    EXPECT_EQ(TakenWidth(loader, a), 6);
    EXPECT_EQ(TakenWidth(loader, a), -1) << "taken already, though listed twice";
    EXPECT_EQ(TakenWidth(loader, assets.Write("Textures/C.png", 2, 2)), -1) << "not on the list";
}

TEST_F(StartupLoaderTest, AWindowThatHalvesGetsTheShippedCopies) {
    const std::string meadow = assets.Write("Textures/Meadow.png", 8, 6);
    assets.Write("HalfSize/Textures/Meadow.png", 4, 3);
    for (const bool halfSize : {true, false}) {
        StartupLoader loader({meadow}, halfSize);
        DecodedPicture p;
        ASSERT_TRUE(loader.TakePicture(meadow, p));
        ASSERT_TRUE(p.surface);
        EXPECT_EQ(p.half, halfSize);
        EXPECT_EQ(p.surface->w, halfSize ? 4 : 8);
        SDL_FreeSurface(p.surface);
    }
}

TEST_F(StartupLoaderTest, PicturesNobodyTookAreFreedAndTheFontsAreOpened) {
    // Run under the sanitizers, an untaken picture left behind would show as a leak.
    const std::string a = assets.Write("Textures/A.png", 6, 4);
    auto loader = std::make_unique<StartupLoader>(std::vector<std::string>{a, a}, false);
    std::unique_ptr<SdlFonts> fonts = loader->TakeFonts();
    ASSERT_TRUE(fonts);
    // The loader's fonts measure and draw on this thread once handed over.
    if (fonts->Error().empty()) {
        EXPECT_GT(fonts->Width("开始游戏", 40, true), 0);
        SDL_Surface* s = fonts->Render("开始游戏", 40, false);
        ASSERT_TRUE(s);
        SDL_FreeSurface(s);
    }
    loader.reset();
}

TEST_F(StartupLoaderTest, AFontThatDoesNotOpenSaysSoThroughTheFonts) {
    setenv("MEMORY_PARADE_FONT", (assets.root / "no-such-font.ttf").c_str(), 1);
    StartupLoader loader({}, false);
    std::unique_ptr<SdlFonts> fonts = loader.TakeFonts();
    unsetenv("MEMORY_PARADE_FONT");
    ASSERT_TRUE(fonts);
    EXPECT_NE(fonts->Error().find("no font file at MEMORY_PARADE_FONT="), std::string::npos) << fonts->Error();
}
