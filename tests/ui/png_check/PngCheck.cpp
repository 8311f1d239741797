// ui_png_check FILE: exit 0 when FILE is a PNG picture that is not blank (at
// least 16 distinct colours, and no colour covering nearly all of it).
// ui_png_check --compare A B MEAN [LARGEST]: prints how far two pictures of one
// size lie apart (the mean and largest difference of a colour channel, the
// share of pixels that differ); exit 0 when the mean is at most MEAN and no
// channel differs by more than LARGEST (any amount when it is not given).
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <map>

namespace {
SDL_Surface* LoadRgba(const char* file) {
    SDL_Surface* loaded = IMG_Load(file);
    if (!loaded) {
        std::fprintf(stderr, "ui_png_check: %s does not load: %s\n", file, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return s;
}

int Compare(const char* a, const char* b, double maxMean, int maxLargest) {
    SDL_Surface* x = LoadRgba(a);
    SDL_Surface* y = LoadRgba(b);
    int code = 1;
    if (x && y && x->w == y->w && x->h == y->h) {
        long long sum = 0, differing = 0;
        int largest = 0;
        for (int row = 0; row < x->h; ++row) {
            const auto* p = static_cast<const Uint8*>(x->pixels) + row * x->pitch;
            const auto* q = static_cast<const Uint8*>(y->pixels) + row * y->pitch;
            for (int i = 0; i < x->w * 4; i += 4) {
                bool differs = false;
                for (int c = 0; c < 3; ++c) {
                    const int d = std::abs(p[i + c] - q[i + c]);
                    sum += d;
                    largest = std::max(largest, d);
                    differs = differs || d != 0;
                }
                differing += differs;
            }
        }
        const double pixels = static_cast<double>(x->w) * x->h;
        const double mean = static_cast<double>(sum) / (pixels * 3);
        std::printf("%s against %s: mean difference %.3f, largest %d, %.1f%% of pixels differ\n", a, b, mean, largest,
                    100.0 * static_cast<double>(differing) / pixels);
        code = mean <= maxMean && largest <= maxLargest ? 0 : 1;
    } else if (x && y) {
        std::fprintf(stderr, "ui_png_check: %s and %s differ in size\n", a, b);
    }
    if (x) SDL_FreeSurface(x);
    if (y) SDL_FreeSurface(y);
    return code;
}
}  // namespace

int main(int argc, char** argv) {
    if ((argc == 5 || argc == 6) && std::string(argv[1]) == "--compare")
        return Compare(argv[2], argv[3], std::atof(argv[4]), argc == 6 ? std::atoi(argv[5]) : 255);
    if (argc != 2) {
        std::fprintf(stderr, "usage: ui_png_check FILE | ui_png_check --compare A B MEAN [LARGEST]\n");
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
