// The boot every run shares, desktop, headless and web: content that cannot be
// played stops it with the reason and leaves no scene behind; playable content
// gives the main scene over the store and the seed it was handed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameBoot.h"
#include "content/ContentLoader.h"
#include "platform/backend/headless/HeadlessPlatform.h"
#include "platform/core/MemoryKeyValueStore.h"
#include "platform/core/Random.h"

namespace {
// Starts the game through GameBoot::Start with in-memory stores and checks the returned scene, the
// pointers set in MainScene and the error text. The fixture owns the platform and the MainScene
// that the boots fill, and its Boot helper wraps the call. The installed key-value store and the
// random generator are shared by the process, so the fixture keeps the store it found and puts it
// back when the test ends.
struct GameBootTest : ::testing::Test {
    HeadlessPlatform platform;
    // Install hands back the store it replaces; the fixture owns that one until its destructor
    // installs it again.
    std::unique_ptr<KeyValueStore> previousStore = KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>());
    MainScene main;
    std::string error;

    ~GameBootTest() override { KeyValueStore::Install(std::move(previousStore)); }

    // Clears the error first, so a text left by an earlier boot in the same test cannot be
    // mistaken for this one's. The default store is made anew at each call, so one boot's saves do
    // not reach the next.
    std::unique_ptr<Scene> Boot(unsigned long long seed, const std::string& contentDir,
                                std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryKeyValueStore>()) {
        error.clear();
        return GameBoot::Start({seed, std::move(store), contentDir}, main, error);
    }
};

struct Refusal {
    const char* name;
    const char* contentDir;
    const char* error;
};

TEST_F(GameBootTest, ContentThatCannotBePlayedStopsTheBootWithTheReason) {
    const Refusal cases[] = {
        {"no folder", "tests/rules/no_such_folder", "has no playable level (see memory-parade --check-content)"},
        // It loads, but its levels break rules the play relies on: the checker's work, on every platform.
        {"broken rules", "tests/rules/broken_content", "breaks 3 rules (see memory-parade --check-content)"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStderr();
        const std::unique_ptr<Scene> scene = Boot(1, c.contentDir);
        const std::string reported = testing::internal::GetCapturedStderr();
        EXPECT_EQ(scene, nullptr);
        EXPECT_EQ(main.manager, nullptr) << "nothing points into a scene that is gone";
        EXPECT_NE(error.find(c.contentDir), std::string::npos) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_NE(reported.find("memory-parade: content: "), std::string::npos) << "each problem is reported";
    }
}

TEST_F(GameBootTest, PlayableContentGivesTheMainSceneOverTheGivenStoreAndSeed) {
    auto store = std::make_unique<MemoryKeyValueStore>();
    // The raw address is taken before the pointer is moved into the boot; it serves just to
    // recognise the store later.
    const KeyValueStore* given = store.get();
    const std::unique_ptr<Scene> scene = Boot(7, ContentLoader::DefaultDir(), std::move(store));
    ASSERT_NE(scene, nullptr) << error;
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_NE(main.manager, nullptr);
    EXPECT_NE(main.engine, nullptr);
    EXPECT_EQ(&KeyValueStore::Main(), given) << "the run saves where it was told";
    EXPECT_EQ(Random::CurrentSeed(), 7u);
}

TEST_F(GameBootTest, TheSameSeedBootsToTheSameDraws) {
    // Boots afresh and returns the next number drawn. Draws made by the boot itself shift that
    // number, so equal results also speak for equal boots.
    auto nextDraw = [this](unsigned long long seed) {
        const std::unique_ptr<Scene> scene = Boot(seed, ContentLoader::DefaultDir());
        EXPECT_NE(scene, nullptr) << error;
        // About a thousand million possible values make it very unlikely that two seeds give the
        // same number by chance.
        return Random::Range(0, 1 << 30);
    };
    const int first = nextDraw(7);
    EXPECT_EQ(nextDraw(7), first);
    EXPECT_NE(nextDraw(8), first);
}
}  // namespace
