// Font discovery, the per-size font cache, measuring and rendering.
// Widths measured at a whole pixel size are scaled back to the size asked for.
#include "platform/backend/sdl/SdlFonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sys/stat.h>  // for checking that a font file exists

namespace {
bool IsFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

constexpr const char* kNotoRegular = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kNotoBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr const char* kWenQuanYi = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr long kNotoSimplifiedChinese = 2;

int PixelsFor(float size) { return std::max(1, static_cast<int>(std::lround(size))); }
}  // namespace

SdlFonts::~SdlFonts() {
    for (auto& [key, font] : mFonts)
        if (font) TTF_CloseFont(font);
}

bool SdlFonts::Open() {
    if (const char* env = std::getenv("MEMORY_PARADE_FONT"); env && *env) {
        const char* index = std::getenv("MEMORY_PARADE_FONT_INDEX");
        mRegular = {env, index && *index ? std::atol(index) : 0, false};
        mBold = {env, mRegular.index, true};
        if (!IsFile(env)) {
            mError = std::string("no font file at MEMORY_PARADE_FONT=") + env;
            return false;
        }
    } else if (IsFile(kNotoRegular)) {
        mRegular = {kNotoRegular, kNotoSimplifiedChinese, false};
        mBold = IsFile(kNotoBold) ? Face{kNotoBold, kNotoSimplifiedChinese, false} : Face{kNotoRegular, 2, true};
    } else if (IsFile(kWenQuanYi)) {
        mRegular = {kWenQuanYi, 0, false};
        mBold = {kWenQuanYi, 0, true};
    } else {
        mError =
            "no Chinese font found: install the package fonts-noto-cjk (or fonts-wqy-microhei), "
            "or set MEMORY_PARADE_FONT to a font file";
        return false;
    }
    if (!Font(48, false)) {
        mError = "the font " + mRegular.file + " does not open: " + TTF_GetError() +
                 " (set MEMORY_PARADE_FONT to another font file)";
        return false;
    }
    return true;
}

TTF_Font* SdlFonts::Font(int pixelSize, bool bold) {
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = mFonts.find(key); it != mFonts.end()) return it->second;
    const Face& face = bold ? mBold : mRegular;
    TTF_Font* font = face.file.empty() ? nullptr : TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
    if (font && face.synthesiseBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    mFonts[key] = font;
    return font;
}

float SdlFonts::Width(std::string_view utf8, float size, bool bold) {
    if (utf8.empty()) return 0;
    const int px = PixelsFor(size);
    TTF_Font* font = Font(px, bold);
    int w = 0, h = 0;
    const std::string text(utf8);
    if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w) * size / static_cast<float>(px);
}

float SdlFonts::LineHeight(float size, bool bold) {
    const int px = PixelsFor(size);
    TTF_Font* font = Font(px, bold);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) * size / static_cast<float>(px) : size * 1.25f;
}

SDL_Surface* SdlFonts::Render(std::string_view utf8, int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    if (!font || utf8.empty()) return nullptr;
    const std::string text(utf8);
    return TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
}
