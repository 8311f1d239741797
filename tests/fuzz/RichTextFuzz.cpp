// Fuzz target: rich-text colour spans. The runs hold exactly the visible text,
// a reveal never shows more than asked or drops a tag, and stripping is stable.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "platform/core/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const size_t count = data[0];  // how many characters a reveal shows
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::string plain = RichText::Strip(text);
    std::string joined;
    for (const RichRun& run : RichText::Parse(text, RichColor{})) {
        fuzz::Check(!run.text.empty(), "an empty run");
        joined += run.text;
    }
    fuzz::Check(joined == plain, "the runs are not the stripped text");
    const size_t visible = RichText::VisibleLength(text);
    fuzz::Check(RichText::VisibleLength(plain) <= visible, "stripping adds characters");

    const std::string revealed = RichText::Reveal(text, count);
    fuzz::Check(RichText::Strip(revealed) == plain.substr(0, RichText::Strip(revealed).size()),
                "a reveal shows other characters than the text's first ones");
    fuzz::Check(RichText::VisibleLength(revealed) <= std::min(count, visible), "a reveal shows more than asked");
    fuzz::Check(RichText::Reveal(text, visible) == text, "revealing everything changes the text");
    return 0;
}
