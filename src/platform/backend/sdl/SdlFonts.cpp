// Font discovery, the one font per weight and its size changes, measuring and
// rendering. Widths measured at a whole pixel size are scaled back to the size asked for.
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

// Never below 1, as Width and LineHeight divide by it: 0.3 rounds to 0 and becomes 1.
int PixelsFor(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

// Texts of a running game are few (labels, names, numbers); the cap only bounds odd runs.
constexpr size_t kMaxMeasured = 8192;
// The size the faces are opened and warmed at; any other is set as asked.
constexpr int kWarmPixels = 48;
}  // namespace

SdlFonts::~SdlFonts() {
    for (Face* face : {&mRegular, &mBold})
        if (face->font) TTF_CloseFont(face->font);
}

// Settles both weights' files but opens only the regular face, so a bad file shows up here; the
// bold one opens at its first use. A file named by the setting is final: if it is missing, the
// installed fonts are not tried.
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
        // Without the bold file, the regular one is used again with SDL_ttf's bold style.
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
    if (!Font(kWarmPixels, false)) {
        mError = "the font " + mRegular.file + " does not open: " + TTF_GetError() +
                 " (set MEMORY_PARADE_FONT to another font file)";
        return false;
    }
    return true;
}

void SdlFonts::Warm() {
    for (const bool bold : {false, true})
        if (SDL_Surface* s = Render("记忆大游行", kWarmPixels, bold)) SDL_FreeSurface(s);
}

// Each weight has one font shared by all sizes, so the pointer is at the asked size only until the
// next call for that weight with another size.
TTF_Font* SdlFonts::Font(int pixelSize, bool bold) {
    Face& face = bold ? mBold : mRegular;
    if (!face.opened) {
        // Set before the attempt, so a file that fails to open is not tried again on every call.
        face.opened = true;
        face.font = face.file.empty() ? nullptr : TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
        face.size = pixelSize;
        if (face.font && face.synthesiseBold) TTF_SetFontStyle(face.font, TTF_STYLE_BOLD);
    }
    if (face.font && face.size != pixelSize) {
        // On failure face.size keeps its old value, so the next call tries the change again.
        if (TTF_SetFontSize(face.font, pixelSize) != 0) return nullptr;
        face.size = pixelSize;
    }
    return face.font;
}

float SdlFonts::Width(std::string_view utf8, float size, bool bold) {
    if (utf8.empty()) return 0;
    const int px = PixelsFor(size);
    std::string key(utf8);
    // The zero byte parts text from size: without it "1" at 12 pixels and "11" at 2 would share a
    // key.
    key += '\0';
    key += std::to_string(px);
    key += bold ? 'b' : 'r';
    auto it = mWidths.find(key);
    if (it == mWidths.end()) {
        TTF_Font* font = Font(px, bold);
        int w = 0, h = 0;
        const std::string text(utf8);
        // A failed measurement counts as width 0 and is kept like any other.
        if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) w = 0;
        // Emptied before the insert, since clearing afterwards would invalidate the iterator read
        // below.
        if (mWidths.size() >= kMaxMeasured) mWidths.clear();
        it = mWidths.emplace(std::move(key), static_cast<float>(w)).first;
    }
    // Size 15.4 is measured at 15 pixels; a width of 30 there comes back as 30.8.
    return it->second * size / static_cast<float>(px);
}

float SdlFonts::LineHeight(float size, bool bold) {
    const int px = PixelsFor(size);
    const auto key = std::make_pair(px, bold);
    auto it = mLineSkips.find(key);
    if (it == mLineSkips.end()) {
        TTF_Font* font = Font(px, bold);
        // -1 records that there was no font, so later calls go straight to the estimate of 1.25
        // times the size: 25 for size 20.
        it = mLineSkips.emplace(key, font ? TTF_FontLineSkip(font) : -1).first;
    }
    return it->second >= 0 ? static_cast<float>(it->second) * size / static_cast<float>(px) : size * 1.25f;
}

SDL_Surface* SdlFonts::Render(std::string_view utf8, int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    if (!font || utf8.empty()) return nullptr;
    // SDL_ttf needs a zero-terminated string, which a string_view does not promise.
    const std::string text(utf8);
    return TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
}
