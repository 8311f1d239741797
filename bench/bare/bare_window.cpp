// The baseline of the start-up and memory figures: a bare SDL program that opens
// the game's window and renderer the way the game does, clears, presents one
// frame, waits for it to be drawn and exits. Nothing of the game is linked.
// With --draw it also draws one textured and one plain triangle first, which is
// what any drawing costs the GL driver (it compiles its shaders on first use).
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const bool draw = argc > 1 && std::strcmp(argv[1], "--draw") == 0;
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
    SDL_SetRenderDrawColor(renderer, 40, 44, 52, 255);
    SDL_RenderClear(renderer);
    if (draw) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, 0x80ff00ffu);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        const SDL_Vertex v[3] = {{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                                 {{100, 0}, {255, 255, 255, 255}, {1, 0}},
                                 {{0, 100}, {255, 255, 255, 255}, {0, 1}}};
        SDL_RenderGeometry(renderer, texture, v, 3, nullptr, 0);
        SDL_RenderGeometry(renderer, nullptr, v, 3, nullptr, 0);
        SDL_DestroyTexture(texture);
    }
    SDL_RenderPresent(renderer);
    // Waits for the frame the way the game's fixed-step runs do.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    if (info.name && std::strncmp(info.name, "opengl", 6) == 0) {
        if (auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))) finish();
    }
    if (SDL_getenv("MP_FIRST_FRAME_STAMP")) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::fprintf(stderr, "first frame at %.6f\n", std::chrono::duration<double>(now).count());
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
