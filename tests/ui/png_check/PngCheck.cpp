// ui_png_check FILE: exit 0 when FILE is a PNG picture that is not blank (at
// least 16 distinct colours, and no colour covering nearly all of it).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <map>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ui_png_check FILE\n");
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "ui_png_check: %s does not load: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s || s->w < 1 || s->h < 1) {
        std::fprintf(stderr, "ui_png_check: %s is empty\n", argv[1]);
        return 1;
    }
    std::map<Uint32, long> counts;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) ++counts[row[x]];
    }
    long most = 0;
    for (const auto& [colour, n] : counts) most = n > most ? n : most;
    const long total = static_cast<long>(s->w) * s->h;
    std::printf("%s: %dx%d, %zu colours, the commonest covers %.1f%%\n", argv[1], s->w, s->h, counts.size(),
                100.0 * static_cast<double>(most) / static_cast<double>(total));
    SDL_FreeSurface(s);
    if (counts.size() < 16 || most > total * 95 / 100) {
        std::fprintf(stderr, "ui_png_check: %s looks blank\n", argv[1]);
        return 1;
    }
    return 0;
}
