// The plain level list read by hand: a value that is not plain is skipped over
// (checked as JSON on the way) and its entry handed back unread.
#include "content/PlainLevelList.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {
// Each field a plain level may set, as a bit of the fields seen.
constexpr std::string_view kFields[] = {"BeginPosList", "EndPosList", "FoodPosList", "TotalCount",
                                        "Interval",     "AnimalTypeCount", "QuestionCfgList", "IsHelpStr"};
}  // namespace

// Takes just the four characters JSON allows as white space. It may stop at mEnd, so callers test
// for the end before reading *mAt.
void PlainLevelList::Space() {
    while (mAt < mEnd && (*mAt == ' ' || *mAt == '\n' || *mAt == '\r' || *mAt == '\t')) ++mAt;
}

// On a mismatch only white space has been consumed, so a caller can go on to try another
// character.
bool PlainLevelList::Eat(char c) {
    Space();
    if (mAt == mEnd || *mAt != c) return false;
    ++mAt;
    return true;
}

bool PlainLevelList::Peek(char c) {
    Space();
    return mAt < mEnd && *mAt == c;
}

// The result points into the source text without a copy, so it lives only as long as that text. On
// failure the cursor stays where it stopped; ReadEntry rewinds it.
bool PlainLevelList::String(std::string_view& out) {
    if (!Eat('"')) return false;
    const char* start = mAt;
    while (mAt < mEnd && *mAt != '"') {
        const auto c = static_cast<unsigned char>(*mAt);
        if (c < 0x20 || c >= 0x7F || c == '\\') return false;  // escapes and UTF-8 are the tree reader's
        ++mAt;
    }
    if (mAt == mEnd) return false;
    out = std::string_view(start, static_cast<size_t>(mAt - start));
    ++mAt;
    return true;
}

bool PlainLevelList::Number(std::string_view& out, bool& whole) {
    Space();
    const char* start = mAt;
    auto digits = [&] {
        const char* from = mAt;
        while (mAt < mEnd && *mAt >= '0' && *mAt <= '9') ++mAt;
        return mAt > from;
    };
    if (mAt < mEnd && *mAt == '-') ++mAt;
    // A leading zero ends the integer part, so "012" yields "0" and the caller then fails on the
    // "1".
    if (mAt < mEnd && *mAt == '0') ++mAt;
    else if (!digits()) return false;
    whole = true;
    if (mAt < mEnd && *mAt == '.') {
        ++mAt;
        if (!digits()) return false;
        whole = false;
    }
    if (mAt < mEnd && (*mAt == 'e' || *mAt == 'E')) {
        ++mAt;
        if (mAt < mEnd && (*mAt == '+' || *mAt == '-')) ++mAt;
        if (!digits()) return false;
        whole = false;
    }
    out = std::string_view(start, static_cast<size_t>(mAt - start));
    return true;
}

// Does not look at what follows the word: "truex" matches here and is refused when the caller next
// expects a comma or bracket.
bool PlainLevelList::Literal(std::string_view word) {
    Space();
    if (static_cast<size_t>(mEnd - mAt) < word.size() || std::memcmp(mAt, word.data(), word.size()) != 0) return false;
    mAt += word.size();
    return true;
}

bool PlainLevelList::Skip(int depth) {
    // Bounds the recursion, so deeply nested input cannot exhaust the stack.
    if (depth >= kMaxDepth) return false;
    Space();
    if (mAt == mEnd) return false;
    std::string_view text;
    bool whole = false;
    switch (*mAt) {
        case '{':
            ++mAt;
            if (Eat('}')) return true;
            do {
                if (!String(text) || !Eat(':') || !Skip(depth + 1)) return false;
            } while (Eat(','));
            return Eat('}');
        case '[':
            ++mAt;
            if (Eat(']')) return true;
            do {
                if (!Skip(depth + 1)) return false;
            } while (Eat(','));
            return Eat(']');
        case '"': return String(text);
        case 't': return Literal("true");
        case 'f': return Literal("false");
        case 'n': return Literal("null");
        default: return Number(text, whole);
    }
}

// The key is matched with its quotes as one literal, so List must come first; Close then refuses a
// second key.
bool PlainLevelList::Open() { return Eat('{') && Literal("\"List\"") && Eat(':') && Eat('['); }

// Only peeks, leaving the bracket of an empty list for Close to consume.
bool PlainLevelList::FirstEntry() { return !Peek(']'); }

bool PlainLevelList::NextEntry() { return Eat(','); }

// Anything but white space after the final brace makes the whole text not plain.
bool PlainLevelList::Close() {
    if (!Eat(']') || !Eat('}')) return false;
    Space();
    return mAt == mEnd;
}

bool PlainLevelList::ReadEntry(Entry& entry) {
    Space();
    const char* start = mAt;
    // The same Entry serves the whole list and the callback may have moved its Level away, so both
    // parts are reset here.
    entry.Level = LevelCfg{};
    entry.QuestionNames.clear();
    entry.Plain = Peek('{') && ReadLevel(entry);
    if (!entry.Plain) {
        // Rewinds to the entry's start, since ReadLevel may have stopped anywhere inside it.
        mAt = start;
        // Starts at 2 because the top object and its list already enclose the entry. A failure
        // here gives up on the whole text, not just this entry.
        if (!Skip(2)) return false;
    }
    entry.Text = std::string_view(start, static_cast<size_t>(mAt - start));
    return true;
}

bool PlainLevelList::ReadLevel(Entry& entry) {
    ++mAt;  // the '{'
    if (Eat('}')) return true;
    unsigned seen = 0;
    do {
        std::string_view key;
        if (!String(key) || !Eat(':')) return false;
        size_t field = 0;
        while (field < std::size(kFields) && kFields[field] != key) ++field;
        // The index of the name is its bit in seen: TotalCount is at 3, so its bit is 8, and
        // meeting it again finds that bit set.
        if (field == std::size(kFields) || (seen & (1u << field))) return false;  // unknown or twice
        seen |= 1u << field;
        if (!ReadField(key, entry)) return false;
    } while (Eat(','));
    return Eat('}');
}

bool PlainLevelList::ReadField(std::string_view key, Entry& entry) {
    LevelCfg& level = entry.Level;
    if (key == "BeginPosList") return ReadNames(&level.BeginPosList, nullptr);
    if (key == "EndPosList") return ReadNames(&level.EndPosList, nullptr);
    if (key == "FoodPosList") return ReadNames(&level.FoodPosList, nullptr);
    if (key == "QuestionCfgList") return ReadNames(nullptr, &entry.QuestionNames);
    if (key == "TotalCount") return ReadInt(level.TotalCount);
    if (key == "AnimalTypeCount") return ReadInt(level.AnimalTypeCount);
    if (key == "Interval") return ReadFloat(level.Interval);
    // Only IsHelpStr can arrive here, because ReadLevel has already refused names outside kFields.
    return ReadBool(level.IsHelpStr);
}

// Exactly one of the two targets is given: point names go into the level, question names stay
// views for the loader to look up.
bool PlainLevelList::ReadNames(PointList* out, std::vector<std::string_view>* views) {
    if (!Eat('[')) return false;
    // Drops the default names, so an authored empty list really ends up empty.
    if (out) out->clear();
    if (Eat(']')) return true;
    do {
        std::string_view name;
        if (!String(name)) return false;
        if (out) out->push_back(name);
        else views->push_back(name);
    } while (Eat(','));
    return Eat(']');
}

bool PlainLevelList::ReadInt(int32_t& out) {
    std::string_view text;
    bool whole = false;
    // A number such as 5.0 is left to the tree reader, which decides what an integer field makes
    // of it.
    if (!Number(text, whole) || !whole) return false;
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return false;  // out of range
    out = value;
    return true;
}

bool PlainLevelList::ReadFloat(float& out) {
    std::string_view text;
    bool whole = false;
    char buffer[64];
    // Leaves room for the terminator, so at most 63 characters are taken.
    if (!Number(text, whole) || text.size() >= sizeof buffer) return false;
    // The tree reader's own conversions: a whole number that fits 64 bits is read
    // as an integer (so "-0" is 0), any other number by strtod.
    double value = 0;
    int64_t integer = 0;
    uint64_t natural = 0;
    const char* end = text.data() + text.size();
    auto fits = [&](auto& out) {
        const auto [at, ec] = std::from_chars(text.data(), end, out);
        return ec == std::errc() && at == end;
    };
    if (whole && fits(integer)) {
        value = static_cast<double>(integer);
    } else if (whole && fits(natural)) {
        value = static_cast<double>(natural);
    } else {
        // The view has no terminating null, which strtod needs, hence the copy.
        std::memcpy(buffer, text.data(), text.size());
        buffer[text.size()] = '\0';
        value = std::strtod(buffer, nullptr);
    }
    // Overflow is caught before the narrowing: 1e999 becomes infinite and 1e39 is finite but above
    // the float range, and both make the entry not plain.
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(value);
    return true;
}

// A failed Literal moves past white space at most, so the second word is tried from the same
// place.
bool PlainLevelList::ReadBool(bool& out) {
    if (Literal("true")) out = true;
    else if (Literal("false")) out = false;
    else return false;
    return true;
}
