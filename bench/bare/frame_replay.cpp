// The frame-cost figure: plays the real game in an offscreen window up to a level
// in play, then alternates blocks of real game frames with blocks of the last
// game frame's draw list replayed through plain SDL calls (clear, one
// SDL_RenderGeometry per batch, present, wait for the driver), and prints the
// median process CPU time per frame of each. The difference is our own code:
// the frame loop, layout and the building of the draw list.
// Usage: frame_replay SAVE_DIR [BLOCKS] [FRAMES_PER_BLOCK]
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "flow/GameManager.h"
#include "platform/backend/Backend.h"
#include "platform/backend/sdl/SdlPlatform.h"
#include "platform/backend/sdl/SdlRenderer.h"
#include "platform/core/Clock.h"

namespace {
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Passes everything to the SDL renderer and keeps a copy of the list when asked.
class Recorder : public Renderer {
public:
    explicit Recorder(SdlRenderer& real) : mReal(real) {}
    PixelSize OutputSize() const override { return mReal.OutputSize(); }
    TextureInfo LoadTexture(const std::string& file) override { return mReal.LoadTexture(file); }
    TextureInfo TextTexture(std::string_view utf8, int pixelSize, bool bold) override {
        return mReal.TextTexture(utf8, pixelSize, bold);
    }
    void Draw(const DrawList& list) override {
        if (keep) last = list;
        mReal.Draw(list);
    }
    bool keep = false;
    DrawList last;

private:
    SdlRenderer& mReal;
};

struct Replay {
    std::vector<SDL_Texture*> textures;
    std::vector<std::vector<SDL_Vertex>> vertices;
    std::vector<std::vector<int>> indices;
};

Replay Prepare(const DrawList& list, const SdlRenderer& renderer) {
    Replay r;
    for (const DrawBatch& batch : list.Batches()) {
        SDL_Texture* texture = renderer.Texture(batch.texture);
        if (batch.texture != 0 && !texture) continue;
        r.textures.push_back(texture);
        auto& v = r.vertices.emplace_back();
        for (const DrawVertex& d : batch.vertices)
            v.push_back({{d.position.x, d.position.y}, {d.color.r, d.color.g, d.color.b, d.color.a}, {d.uv.x, d.uv.y}});
        r.indices.push_back(batch.indices);
    }
    return r;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: frame_replay SAVE_DIR [BLOCKS] [FRAMES_PER_BLOCK]\n");
        return 2;
    }
    const int blocks = argc > 2 ? std::atoi(argv[2]) : 15;
    const int perBlock = argc > 3 ? std::atoi(argv[3]) : 10;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    CommandLine cmd;
    std::string error;
    if (!cmd.Parse({"--seed", "1", "--autoplay", "right", "--save-dir", argv[1]}, error)) {
        std::fprintf(stderr, "frame_replay: %s\n", error.c_str());
        return 2;
    }
    Clock::Main().Reset(true);
    SdlPlatform sdl;
    SdlPlatform::Options options;
    options.fixedStep = true;
    options.vsync = false;
    options.audio = false;
    if (!sdl.Open(options)) {
        std::fprintf(stderr, "frame_replay: %s\n", sdl.Error().c_str());
        return 1;
    }
    auto* real = dynamic_cast<SdlRenderer*>(Backend::GetRenderer());
    Recorder recorder(*real);
    Backend::Services services;
    services.renderer = &recorder;
    services.text = &Backend::Text();
    services.audio = &Backend::Audio();
    Backend::Install(services);

    int code = 0;
    {
        GameSession session(cmd);
        if (!session.Open(error)) {
            std::fprintf(stderr, "frame_replay: %s\n", error.c_str());
            Backend::Reset();
            return 1;
        }
        Scene& scene = session.GetScene();
        GameManager& manager = *session.Main().manager;
        // Into a level: the animals are on their way once Playing has lasted a moment.
        int settle = 0;
        for (int i = 0; i < 60 * 30 && settle < 90; ++i) {
            sdl.Step(scene);
            settle = manager.GetState() == EGameState::Playing ? settle + 1 : 0;
        }
        if (settle < 90) {
            std::fprintf(stderr, "frame_replay: no level came into play\n");
            code = 1;
        }
        std::vector<double> game, replay;
        for (int b = 0; b < blocks && code == 0 && manager.GetState() == EGameState::Playing; ++b) {
            for (int f = 0; f < perBlock; ++f) {
                recorder.keep = f == perBlock - 1;
                const double t = CpuSeconds();
                sdl.Step(scene);
                game.push_back(CpuSeconds() - t);
            }
            recorder.keep = false;
            const Replay r = Prepare(recorder.last, *real);
            SDL_Renderer* plain = real->Native();
            for (int f = 0; f < perBlock; ++f) {
                const double t = CpuSeconds();
                SDL_SetRenderDrawBlendMode(plain, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(plain, 40, 44, 52, 255);
                SDL_RenderClear(plain);
                for (size_t i = 0; i < r.vertices.size(); ++i)
                    SDL_RenderGeometry(plain, r.textures[i], r.vertices[i].data(), static_cast<int>(r.vertices[i].size()),
                                       r.indices[i].data(), static_cast<int>(r.indices[i].size()));
                SDL_RenderPresent(plain);
                real->Finish();
                replay.push_back(CpuSeconds() - t);
            }
        }
        if (code == 0) {
            const double g = Median(game), p = Median(replay);
            std::printf("frames %zu %zu\n", game.size(), replay.size());
            std::printf("game_ms %.4f\nreplay_ms %.4f\nratio %.3f\n", g * 1e3, p * 1e3, p > 0 ? g / p : 0);
        }
    }
    Backend::Reset();
    return code;
}
