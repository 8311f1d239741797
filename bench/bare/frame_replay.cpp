// The frame-cost figures: plays the real game in an offscreen window to a screen
// (the menu, or a level with the animals walking), then runs blocks of frames in
// turns: the game's own frames; a bare clear and present; for a level, a plain
// SDL replica of its picture (the opaque background copied without blending and
// ten animal sprites, the cheapest way SDL draws them) and the last game frame's
// draw list replayed through plain SDL calls. Every frame ends waiting for the
// driver, as the game's fixed-step frames do. Prints the median process CPU time
// per frame of each kind, drawing threads included.
// Usage: frame_replay SAVE_DIR menu|play [BLOCKS] [FRAMES_PER_BLOCK]
#include <SDL.h>
#include <SDL_image.h>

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
#include "platform/core/AssetPaths.h"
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
        for (const DrawVertex& d : batch.vertices) {
            const Vec2 uv = renderer.TextureUv(batch.texture, d.uv);
            v.push_back({{d.position.x, d.position.y}, {d.color.r, d.color.g, d.color.b, d.color.a}, {uv.x, uv.y}});
        }
        r.indices.push_back(batch.indices);
    }
    return r;
}

// The play picture drawn the cheapest way: one opaque copy and ten sprites.
struct Replica {
    SDL_Texture* background = nullptr;
    std::vector<SDL_Texture*> sprites;
};

Replica LoadReplica(SDL_Renderer* renderer) {
    Replica r;
    r.background = IMG_LoadTexture(renderer, AssetPaths::Resolve("Textures/Map/Background.png").c_str());
    if (r.background) SDL_SetTextureBlendMode(r.background, SDL_BLENDMODE_NONE);
    for (const char* name : {"Dog_Walk_0", "Panda_Walk_0", "Rabbit_Walk_0"}) {
        const std::string file = AssetPaths::Resolve(std::string("Textures/Animal/") + name + ".png");
        if (SDL_Texture* t = IMG_LoadTexture(renderer, file.c_str())) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            r.sprites.push_back(t);
        }
    }
    return r;
}

void DrawReplica(SDL_Renderer* renderer, const Replica& r) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_RenderCopy(renderer, r.background, nullptr, nullptr);
    for (int i = 0; i < 10 && !r.sprites.empty(); ++i) {
        const SDL_Rect at{w * (i % 5) / 5 + 10, h / 4 + h * (i / 5) / 3, w / 6, w / 6};
        SDL_RenderCopy(renderer, r.sprites[static_cast<size_t>(i) % r.sprites.size()], nullptr, &at);
    }
}

void Clear(SDL_Renderer* renderer) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 40, 44, 52, 255);
    SDL_RenderClear(renderer);
}

template <typename F>
void Timed(std::vector<double>& into, int frames, F&& frame) {
    for (int f = 0; f < frames; ++f) {
        const double t = CpuSeconds();
        frame(f);
        into.push_back(CpuSeconds() - t);
    }
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || (std::strcmp(argv[2], "menu") != 0 && std::strcmp(argv[2], "play") != 0)) {
        std::fprintf(stderr, "usage: frame_replay SAVE_DIR menu|play [BLOCKS] [FRAMES_PER_BLOCK]\n");
        return 2;
    }
    const bool play = std::strcmp(argv[2], "play") == 0;
    const int blocks = argc > 3 ? std::atoi(argv[3]) : 15;
    const int perBlock = argc > 4 ? std::atoi(argv[4]) : 10;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    CommandLine cmd;
    std::string error;
    std::vector<std::string> args{"--seed", "1", "--save-dir", argv[1]};
    if (play) args.insert(args.end(), {"--autoplay", "right"});  // the bot starts a level; nobody taps the menu
    if (!cmd.Parse(args, error)) {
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
        // Into the screen: a level's animals are on their way once Playing has lasted a moment.
        const EGameState wanted = play ? EGameState::Playing : EGameState::Ready;
        int settle = 0;
        for (int i = 0; i < 60 * 30 && settle < 90; ++i) {
            sdl.Step(scene);
            settle = manager.GetState() == wanted ? settle + 1 : 0;
        }
        if (settle < 90) {
            std::fprintf(stderr, "frame_replay: the %s never came up\n", play ? "level" : "menu");
            code = 1;
        }
        SDL_Renderer* plain = real->Native();
        const Replica replica = LoadReplica(plain);
        if (play && !replica.background) {
            std::fprintf(stderr, "frame_replay: no background picture: %s\n", SDL_GetError());
            code = 1;
        }
        std::vector<double> game, bare, copy, replay;
        for (int b = 0; b < blocks && code == 0 && manager.GetState() == wanted; ++b) {
            Timed(game, perBlock, [&](int f) {
                recorder.keep = f == perBlock - 1;
                sdl.Step(scene);
            });
            recorder.keep = false;
            Timed(bare, perBlock, [&](int) {
                Clear(plain);
                SDL_RenderPresent(plain);
                real->Finish();
            });
            if (!play) continue;
            Timed(copy, perBlock, [&](int) {
                Clear(plain);
                DrawReplica(plain, replica);
                SDL_RenderPresent(plain);
                real->Finish();
            });
            const Replay r = Prepare(recorder.last, *real);
            Timed(replay, perBlock, [&](int) {
                Clear(plain);
                for (size_t i = 0; i < r.vertices.size(); ++i)
                    SDL_RenderGeometry(plain, r.textures[i], r.vertices[i].data(), static_cast<int>(r.vertices[i].size()),
                                       r.indices[i].data(), static_cast<int>(r.indices[i].size()));
                SDL_RenderPresent(plain);
                real->Finish();
            });
        }
        if (replica.background) SDL_DestroyTexture(replica.background);
        for (SDL_Texture* t : replica.sprites) SDL_DestroyTexture(t);
        if (code == 0 && game.empty()) {
            std::fprintf(stderr, "frame_replay: the screen changed before any frame was timed\n");
            code = 1;
        }
        if (code == 0) {
            std::printf("frames %zu\n", game.size());
            std::printf("game_ms %.4f\nbare_ms %.4f\n", Median(game) * 1e3, Median(bare) * 1e3);
            if (play) std::printf("replica_ms %.4f\nreplay_ms %.4f\n", Median(copy) * 1e3, Median(replay) * 1e3);
            std::printf("batches %zu\n", recorder.last.Batches().size());
            std::printf("calls %d\n", real->LastCalls());
        }
    }
    Backend::Reset();
    return code;
}
