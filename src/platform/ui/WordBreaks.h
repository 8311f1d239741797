// Where a line may break inside a run of Chinese: between the words of the
// shipped texts, cut ahead of time (assets/tools/segment_texts.py writes the
// file, "text/word_breaks.json" under the assets folder). The table holds every
// known text as its words; laying a text out asks which of its characters join
// the one before them.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class WordBreaks {
public:
    static constexpr const char* kFile = "text/word_breaks.json";

    // Reads {"texts": [["word", "word", ...], ...]}; false with `error` when the
    // text is not such a file (the table is then left empty).
    bool Parse(std::string_view json, std::string& error);
    void Add(const std::vector<std::u32string>& words);
    bool Empty() const { return mTexts.empty(); }
    size_t Size() const { return mTexts.size(); }

    // For each code point of `text`, true when a line may not break before it
    // because it continues a word. A text known whole takes its own words; any
    // other (one made at run time) takes the words of every known text found in
    // it (one that the text ends inside counts for the part shown), and breaks
    // freely elsewhere.
    std::vector<bool> Joins(std::u32string_view text) const;

    // The shipped table, read on first use from the assets folder in use (and
    // again when that folder changes). A missing or broken file logs one warning
    // and leaves an empty table: lines then break between any two characters.
    // For each code point of `text`, true when it lies inside a known text found
    // in it: a false one is in no shipped text (a number, or a text the table lacks).
    std::vector<bool> Known(std::u32string_view text) const;

    static const WordBreaks& Shipped();

    struct Entry {
        std::u32string text;
        std::vector<bool> joins;  // per code point
    };
    const std::vector<Entry>& Texts() const { return mTexts; }

private:
    // Calls `found(entry, at, length)` for every known text found in `text` at
    // `at`, whole or for its first `length` code points where `text` ends.
    template <class Found>
    void FindKnown(std::u32string_view text, Found found) const;

    std::vector<Entry> mTexts;
    std::unordered_map<std::u32string, size_t> mWhole;
    std::unordered_map<char32_t, std::vector<size_t>> mByFirst;
};
