// The desktop's Chinese font through SDL2_ttf: measures text for layout and
// renders white text surfaces. One TTF_Font per weight, sized with
// TTF_SetFontSize as each call needs (a CJK face costs megabytes, opened once);
// widths and line heights are kept once measured. Needs TTF_Init. Not safe to
// use from two threads at once (nor is SDL_ttf): one thread at a time owns it.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "platform/ui/TextMeasure.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

// The font file comes from the setting MEMORY_PARADE_FONT (a font file;
// MEMORY_PARADE_FONT_INDEX picks the face of a collection), else Noto Sans CJK
// (package fonts-noto-cjk, face 2 = Simplified Chinese) or WenQuanYi Micro Hei
// (fonts-wqy-microhei) at their Debian paths.
class SdlFonts : public TextMeasure {
public:
    SdlFonts() = default;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;
    ~SdlFonts() override;

    // False, with Error() saying which package or setting provides a font, when
    // no font opens.
    bool Open();
    const std::string& Error() const { return mError; }
    const std::string& File() const { return mRegular.file; }
    // Opens the bold face too and draws a short text in each weight: the first
    // text of a face pays for opening it and for HarfBuzz reading its tables.
    void Warm();

    float Width(std::string_view utf8, float size, bool bold) override;
    float LineHeight(float size, bool bold) override;
    // `utf8` in white at `pixelSize`, or null; the caller frees it.
    SDL_Surface* Render(std::string_view utf8, int pixelSize, bool bold);

private:
    struct Face {
        std::string file;
        long index = 0;
        bool synthesiseBold = false;
        TTF_Font* font = nullptr;
        bool opened = false;  // tried, whatever came of it
        int size = 0;         // the pixel size it is set to
    };
    // The weight's font at that pixel size, or null.
    TTF_Font* Font(int pixelSize, bool bold);

    Face mRegular, mBold;
    // Measured widths by text, pixel size and weight; emptied when it grows past a cap.
    std::unordered_map<std::string, float> mWidths;
    std::map<std::pair<int, bool>, int> mLineSkips;
    std::string mError;
};
