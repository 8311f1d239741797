// Lines, their checks, the torn tail, damage, appends and compaction.
#include "platform/core/RecordJournal.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/BoundedJson.h"
#include "platform/core/Crc32.h"
#include "platform/core/Log.h"
#include "platform/core/Records.h"

namespace {
constexpr int64_t kMaxVersion = 1'000'000'000;

std::string Header(int64_t version) { return fmt::format("{{\"Version\":{0}}}", version); }

// The version a header line's payload names, or none when it is no header.
std::optional<int64_t> HeaderVersion(std::string_view payload) {
    nlohmann::json j;
    std::string error;
    if (!BoundedJson::Parse(payload, j, error, 2) || !j.is_object()) return std::nullopt;
    const auto it = j.find("Version");
    // A whole number above the int64_t range comes out of get<int64_t>() negative, so the test
    // against 1 turns it away too.
    if (it == j.end() || !it->is_number_integer() || it->get<int64_t>() < 1 || it->get<int64_t>() > kMaxVersion)
        return std::nullopt;
    return it->get<int64_t>();
}
}  // namespace

std::string RecordJournal::Line(std::string_view payload) {
    // For {"Version":1} this gives "13 ", eight hex digits, a space, the 13 payload bytes and the
    // newline. PayloadOf takes lower-case hex digits only, so the format here and the parsing
    // there must change together.
    return fmt::format("{0} {1:08x} {2}\n", payload.size(), Crc32::Of(payload), payload);
}

std::string RecordJournal::Text(int64_t version, const std::deque<std::string>& records) {
    std::string text = Line(Header(version));
    for (const std::string& r : records) text += Line(r);
    return text;
}

std::optional<std::string_view> RecordJournal::PayloadOf(std::string_view line, size_t maxPayloadBytes) {
    // At most ten digits are read, which a 64-bit size_t holds without overflow; an eleventh digit
    // then stands where the space must be and the line is refused.
    size_t at = 0, length = 0;
    while (at < line.size() && at < 10 && line[at] >= '0' && line[at] <= '9') length = length * 10 + (line[at++] - '0');
    if (at == 0 || at >= line.size() || line[at] != ' ') return std::nullopt;
    ++at;
    uint32_t crc = 0;
    // The end is fixed before the loop, so exactly eight digits are taken, the highest four bits
    // first; a line that ends early is refused.
    for (size_t end = at + 8; at < end; ++at) {
        if (at >= line.size()) return std::nullopt;
        const char c = line[at];
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) return std::nullopt;
        crc = crc << 4 | static_cast<uint32_t>(digit);
    }
    if (at >= line.size() || line[at] != ' ') return std::nullopt;
    const std::string_view payload = line.substr(at + 1);
    // The size tests come before the checksum, so a payload of the wrong or an excessive length is
    // refused without being summed.
    if (payload.size() != length || length > maxPayloadBytes || Crc32::Of(payload) != crc) return std::nullopt;
    return payload;
}

// Works on the text alone and touches no store. With a header and records A and B, each ended by a
// newline, a broken B gives torn and the records {A}, while a broken A gives one damaged line and
// {B}. When an unended piece follows B, torn is already set, so a broken B counts as damaged.
RecordJournal::Split RecordJournal::Parse(std::string_view text, const JournalShape& shape) {
    Split split;
    std::vector<std::string_view> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            split.torn = true;  // the last line never got its end
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    // An empty entry is a journal whose first line never reached the disk.
    split.journal = text.empty() || (text.front() >= '0' && text.front() <= '9');
    if (!split.journal) return split;
    // A header of the largest version any game writes is short.
    const auto header = lines.empty() ? std::nullopt : PayloadOf(lines[0], 64);
    const auto version = header ? HeaderVersion(*header) : std::nullopt;
    split.version = version.value_or(0);
    // A first line that is whole but no valid header counts as damaged; text with no ended line at
    // all is only torn, with version 0.
    if (!version && !lines.empty()) ++split.damagedLines;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (const auto payload = PayloadOf(lines[i], shape.maxPayloadBytes)) {
            split.records.emplace_back(*payload);
        } else if (i + 1 == lines.size() && !split.torn) {
            split.torn = true;  // the last line written, cut short and ended by what followed it on disk
        } else {
            ++split.damagedLines;
        }
    }
    return split;
}

RecordJournal::Loaded RecordJournal::Load(KeyValueStore& store) {
    mRecords.clear();
    mVersion = 0;
    mStoredLines = 0;
    mExists = false;
    mRewrite = false;
    RecordState& state = store.StateOf(mShape.key);
    // Must be read before the state is reset below, which clears held.
    const bool wasHeld = state.loaded && state.held;  // a load again says nothing it has said
    state = RecordState{};
    state.loaded = true;
    const KeyValueStore::ReadResult stored = store.Read(mShape.key);
    if (stored.status == KeyValueStore::ReadStatus::Absent) return {};
    if (stored.status == KeyValueStore::ReadStatus::Unreadable) {
        if (wasHeld) state.held = true;
        else Records::Hold(store, mShape.key, "the stored entry cannot be read");
        return {Status::Held, {}};
    }
    mExists = true;
    Split split = Parse(stored.value, mShape);
    // mExists is set and mRewrite is not at this point, so the caller has to call CarryOver or
    // StartOver before any Append; otherwise a journal line would be added after the foreign text.
    if (!split.journal) return {Status::Other, stored.value};
    Status status = Status::Read;
    if (split.damagedLines > 0) {
        const std::string why = fmt::format("{0} line{1} fail{2} their length or checksum", split.damagedLines,
                                            split.damagedLines == 1 ? "" : "s", split.damagedLines == 1 ? "s" : "");
        if (wasHeld) {
            state.held = true;
            return {Status::Held, {}};
        }
        // When the damaged text could not be kept aside, loading stops before the rewrite below,
        // so the stored entry stays as it is and no records are loaded.
        if (!Records::KeepDamaged(store, mShape.key, stored.value, why)) return {Status::Held, {}};
        status = Status::Damaged;
    } else if (split.torn) {
        Log::Warning(fmt::format("{0}: the last record was cut off while it was written and is left out", mShape.key));
    }
    mVersion = split.version;
    // Counts the lines in the store, not those kept in memory. With maxRecords 1000 and slack 200,
    // 1200 stored lines load the newest 1000, and the next Append sees 1201 > 1200 and compacts.
    mStoredLines = split.records.size();
    const size_t keep = std::min(split.records.size(), mShape.maxRecords);
    mRecords.assign(std::make_move_iterator(split.records.end() - static_cast<std::ptrdiff_t>(keep)),
                    std::make_move_iterator(split.records.end()));
    // Appends go after whole lines, under a header, only.
    if (split.torn || split.damagedLines > 0) Rewrite(store);
    else if (split.version == 0) mRewrite = true;
    return {status, {}};
}

bool RecordJournal::Rewrite(KeyValueStore& store) {
    // Set before the write and cleared only after it succeeds, so a failed write is tried again,
    // whole, by the next Append that may store.
    mRewrite = true;
    if (!store.SetString(mShape.key, Text(Version(), mRecords))) return false;
    mRewrite = false;
    mExists = true;
    mStoredLines = mRecords.size();
    // Version() is the larger of the stored and this game's version: a stored 3 under a game at 2
    // stays 3, and a stored 1 becomes 2.
    mVersion = Version();
    return true;
}

bool RecordJournal::Append(std::string_view payload, KeyValueStore& store) {
    // Memory is changed before anything can fail, so a false return still leaves the record in
    // Records(), and a later whole rewrite stores it if it is still among the newest.
    mRecords.emplace_back(payload);
    if (mRecords.size() > mShape.maxRecords) mRecords.pop_front();
    if (store.StateOf(mShape.key).held || store.HeldElsewhere()) return false;
    if (mRewrite || mStoredLines + 1 > mShape.maxRecords + mShape.slack) return Rewrite(store);
    // For an absent entry the header and the first record go out in one append, so no separate
    // header write comes first.
    const std::string text = mExists ? Line(payload) : Line(Header(Version())) + Line(payload);
    if (!store.Append(mShape.key, text)) {
        // Whatever the failed append left, the next store writes the journal whole.
        mRewrite = true;
        return false;
    }
    mExists = true;
    ++mStoredLines;
    return true;
}

bool RecordJournal::CarryOver(std::vector<std::string> records, KeyValueStore& store) {
    // Only the newest maxRecords are taken, from the end of the list, which must therefore be
    // ordered oldest first.
    const size_t keep = std::min(records.size(), mShape.maxRecords);
    mRecords.assign(std::make_move_iterator(records.end() - static_cast<std::ptrdiff_t>(keep)),
                    std::make_move_iterator(records.end()));
    if (store.StateOf(mShape.key).held || store.HeldElsewhere()) return false;
    return Rewrite(store);
}

void RecordJournal::StartOver() {
    mRecords.clear();
    // Nothing is stored here; the flag makes the next Append go through Rewrite, which replaces
    // the old text instead of adding to it.
    mRewrite = true;
}
