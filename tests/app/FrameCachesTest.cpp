// The frame caches change nothing a run shows: the same seeded play with the
// caches switched off and on gives the same log, byte for byte, and draws the
// same lists, frame by frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>  // for mkdtemp
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "platform/backend/headless/HeadlessPlatform.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameCaches.h"
#include "platform/core/Tween.h"

namespace {
// Plays the headless game twice with the same arguments, first without and then with the frame
// caches, and compares the log text and one hash per drawn frame. RunWith makes one play: it
// creates a folder, parses the arguments, sets the cache switch, resets the clock and the shakes,
// steps the platform until the session is done, and reads the log back. The switch, the clock and
// the shakes are shared by the whole process, so the plays run one after the other and each sets
// them before building its platform.
struct Play {
    std::string log;
    std::vector<uint64_t> frames;  // a digest of every frame's draw list
};

// FNV-1a: xor a byte in, then multiply by the prime, with unsigned overflow wrapping as intended.
// The running hash goes in and comes out, so calls chain and the order of the pieces counts.
uint64_t Fold(uint64_t hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

// Vertices are hashed field by field and not as whole structs, because padding bytes between
// fields have no fixed value and could make equal frames differ.
uint64_t Digest(const DrawList& list) {
    uint64_t hash = 14695981039346656037ull;
    for (const DrawBatch& batch : list.Batches()) {
        hash = Fold(hash, &batch.texture, sizeof batch.texture);
        for (const DrawVertex& v : batch.vertices) {
            hash = Fold(hash, &v.position, sizeof v.position);
            hash = Fold(hash, &v.uv, sizeof v.uv);
            hash = Fold(hash, &v.color, sizeof v.color);
        }
        // The byte count takes the indices to be stored as int; if their type changes, this size
        // must change with it.
        hash = Fold(hash, batch.indices.data(), batch.indices.size() * sizeof(int));
    }
    return hash;
}

Play RunWith(bool caches, const std::vector<std::string>& args, const std::string& name) {
    // A folder of this process's own: other test runs may play at the same time.
    std::string pattern = (std::filesystem::temp_directory_path() / ("mp-frame-caches-" + name + "-XXXXXX")).string();
    // mkdtemp writes the chosen name over the six X characters, so pattern names the real folder
    // from here on.
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "no temporary folder";
    const std::filesystem::path dir = pattern;
    std::filesystem::create_directories(dir / "save");
    std::vector<std::string> all = {"--headless", "--log-time", "--save-dir", (dir / "save").string(),
                                    "--log", (dir / "log.txt").string()};
    all.insert(all.end(), args.begin(), args.end());
    CommandLine cmd;
    std::string error;
    EXPECT_TRUE(cmd.Parse(all, error)) << error;

    FrameCaches::SetEnabled(caches);
    Play play;
    {
        // Both still hold whatever the previous play left, so they are set back before the
        // platform and the session can read them.
        Clock::Main().Reset(true);
        Tween::SeedShakes();
        HeadlessPlatform platform({1080, 1920}, cmd.fps, true);
        // Asked for before the first step, since the loop below takes its digest from LastList.
        platform.GetRenderer().keepLastList = true;
        GameSession session(cmd);
        EXPECT_TRUE(session.Open(error)) << error;
        // A step that returns false ends the play without a digest.
        while (!session.Done() && platform.Step(session.GetScene()))
            play.frames.push_back(Digest(platform.GetRenderer().LastList()));
    }
    FrameCaches::SetEnabled(true);
    // Read after the session's scope has ended, so whatever its destructor still writes is
    // included.
    std::ifstream in(dir / "log.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    play.log = text.str();
    std::filesystem::remove_all(dir);
    return play;
}
}  // namespace

TEST(FrameCaches, ALongSeededPlayLogsAndDrawsTheSameWithTheCachesOffAndOn) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"random", {"--seed", "11", "--autoplay", "random", "--max-levels", "40"}},
        {"timed", {"--seed", "5", "--autoplay", "random", "--fps", "50", "--max-seconds", "400"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Play off = RunWith(false, c.args, c.name);
        const Play on = RunWith(true, c.args, c.name);
        // Two empty logs would compare equal, so the play must first have logged something of
        // substance.
        ASSERT_GT(off.log.size(), 1000u);
        // Compared with == inside EXPECT_TRUE so that a failure prints the offset of the first
        // difference and not two whole logs.
        EXPECT_TRUE(off.log == on.log) << "the logs part at byte "
                                       << std::mismatch(off.log.begin(), off.log.end(), on.log.begin(), on.log.end())
                                                  .first -
                                              off.log.begin();
        // Asserted first, because the loop indexes both lists by the length of the first.
        ASSERT_EQ(off.frames.size(), on.frames.size());
        for (size_t i = 0; i < off.frames.size(); ++i) ASSERT_EQ(off.frames[i], on.frames[i]) << "frame " << i;
    }
}
