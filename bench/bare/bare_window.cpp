// The baseline of the start-up and memory figures: a bare SDL program that opens
// the game's window and renderer the way the game does, clears, presents one
// frame, waits for it to be drawn and exits. Nothing of the game is linked.
// With --draw it also draws two textured quads first (one opaque, one blended),
// which is what any drawing costs the GL driver (it compiles its shaders on
// first use). With --seconds S it keeps drawing so for S seconds of real time at
// 60 frames a second, each frame finished before the next: the baseline of the
// real-clock window run.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {
void DrawFrame(SDL_Renderer* renderer, SDL_Texture* texture) {
    SDL_SetRenderDrawColor(renderer, 40, 44, 52, 255);
    SDL_RenderClear(renderer);
    if (texture) {
        const SDL_Rect opaque{0, 0, 540, 960}, blended{100, 100, 128, 128};
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, texture, nullptr, &opaque);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer, texture, nullptr, &blended);
    }
    SDL_RenderPresent(renderer);
}

void Finish(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    if (info.name && std::strncmp(info.name, "opengl", 6) == 0) {
        if (auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))) finish();
    }
}
}  // namespace

int main(int argc, char** argv) {
    bool draw = false;
    double seconds = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--draw") == 0) draw = true;
        else if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) seconds = std::atof(argv[++i]);
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer && window) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_Texture* texture = nullptr;
    if (draw) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, 0x80ff00ffu);
        texture = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
    }
    DrawFrame(renderer, texture);
    // Waits for the frame the way the game's fixed-step runs do.
    Finish(renderer);
    if (SDL_getenv("MP_FIRST_FRAME_STAMP")) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::fprintf(stderr, "first frame at %.6f\n", std::chrono::duration<double>(now).count());
    }
    const auto start = std::chrono::steady_clock::now();
    const auto period = std::chrono::microseconds(1'000'000 / 60);
    for (auto due = start + period; due - start < std::chrono::duration<double>(seconds); due += period) {
        while (SDL_PollEvent(&e)) {
        }
        DrawFrame(renderer, texture);
        Finish(renderer);
        std::this_thread::sleep_until(due);
    }
    if (texture) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
