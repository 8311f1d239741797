// The table of known texts: whole-text look-up first, then the known texts
// found inside a text, by their first code point.
#include "platform/ui/WordBreaks.h"

#include <algorithm>
#include <optional>

#include "platform/core/AssetPaths.h"
#include "platform/core/BoundedJson.h"
#include "platform/core/FileBytes.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8.h"

// Builds the table of known texts and answers which characters of a text belong together. Parse
// checks the rows and hands each to Add, which stores the text with one flag per code point and
// indexes it by whole text and by first code point. Joins tries the whole text first and falls
// back to FindKnown; Known uses FindKnown alone. Both indexes hold positions in mTexts, which stay
// right because entries are only appended or the whole table is reset. Shipped keeps one table for
// the assets folder in use.
bool WordBreaks::Parse(std::string_view text, std::string& error) {
    *this = {};
    nlohmann::json doc;
    if (!BoundedJson::Parse(text, doc, error)) return false;
    const auto texts = doc.is_object() ? doc.find("texts") : doc.end();
    if (!doc.is_object() || texts == doc.end() || !texts->is_array()) {
        error = "no \"texts\" list";
        return false;
    }
    for (size_t i = 0; i < texts->size(); ++i) {
        const nlohmann::json& row = (*texts)[i];
        std::vector<std::u32string> words;
        // Stops at the first element that is not a string, so the size comparison below also
        // catches a bad word in the middle of a row.
        for (const nlohmann::json& word : row.is_array() ? row : nlohmann::json::array()) {
            if (!word.is_string()) break;
            words.push_back(Utf8::Decode(word.get_ref<const std::string&>()));
        }
        if (!row.is_array() || words.size() != row.size()) {
            *this = {};
            error = "text " + std::to_string(i + 1) + " is not a list of words";
            return false;
        }
        Add(words);
    }
    return true;
}

// The words "ab" and "c" become the text "abc" with joins false, true, false: only the first code
// point of a word may start a line.
void WordBreaks::Add(const std::vector<std::u32string>& words) {
    Entry entry;
    for (const std::u32string& word : words)
        for (size_t k = 0; k < word.size(); ++k) {
            entry.text.push_back(word[k]);
            entry.joins.push_back(k > 0);
        }
    // For a text listed twice the first cutting stays, and a row without characters adds nothing.
    if (entry.text.empty() || mWhole.contains(entry.text)) return;
    const size_t index = mTexts.size();
    mWhole.emplace(entry.text, index);
    mByFirst[entry.text.front()].push_back(index);
    // Moving the entry comes last, since both indexes above still read its text.
    mTexts.push_back(std::move(entry));
}

// Tries each position and reports overlapping finds too. With "abcd" known, the text "xabc" gives
// found(entry, 1, 3): three code points are left at position 1 and they match the start of the
// known text.
template <class Found>
void WordBreaks::FindKnown(std::u32string_view text, Found found) const {
    for (size_t at = 0; at < text.size(); ++at) {
        const auto candidates = mByFirst.find(text[at]);
        if (candidates == mByFirst.end()) continue;
        for (size_t index : candidates->second) {
            // A known text may also run past the end (a text shown a character at a time).
            const std::u32string_view known = mTexts[index].text;
            const size_t n = std::min(known.size(), text.size() - at);
            if ((n == known.size() || at + n == text.size()) && text.substr(at, n) == known.substr(0, n))
                found(mTexts[index], at, n);
        }
    }
}

std::vector<bool> WordBreaks::Joins(std::u32string_view text) const {
    if (auto it = mWhole.find(std::u32string(text)); it != mWhole.end()) return mTexts[it->second].joins;
    std::vector<bool> joins(text.size(), false);
    FindKnown(text, [&](const Entry& known, size_t at, size_t n) {
        // Starts at 1 because a known text says nothing about the character before it. Marks are
        // only added, so where finds overlap, a join from one of them is enough to forbid the
        // break.
        for (size_t k = 1; k < n; ++k)
            if (known.joins[k]) joins[at + k] = true;
    });
    return joins;
}

std::vector<bool> WordBreaks::Known(std::u32string_view text) const {
    std::vector<bool> known(text.size(), false);
    FindKnown(text, [&](const Entry&, size_t at, size_t n) {
        for (size_t k = 0; k < n; ++k) known[at + k] = true;
    });
    return known;
}

const WordBreaks& WordBreaks::Shipped() {
    static WordBreaks table;
    static std::string root;
    static bool loaded = false;
    if (loaded && root == AssetPaths::Root()) return table;
    // Set before reading, so a failed load is not repeated, nor its warning, until the folder
    // changes. A reload refills the same object, so references handed out earlier show the new
    // contents.
    loaded = true;
    root = AssetPaths::Root();
    const std::string path = AssetPaths::Resolve(kFile);
    const std::optional<std::string> bytes = FileBytes::Read(path);
    if (!bytes) {
        table = {};
        Log::Warning("word breaks: \"" + path + "\" cannot be read; lines break between any two characters");
        return table;
    }
    // Parse leaves the table empty when it fails, so no reset is needed here.
    if (std::string error; !table.Parse(*bytes, error))
        Log::Warning("word breaks: \"" + path + "\" is broken (" + error + "); lines break between any two characters");
    return table;
}
