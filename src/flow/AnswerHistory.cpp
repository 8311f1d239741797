// An answer's payload, the two stored forms, and the history over its journal.
#include "flow/AnswerHistory.h"

#include <climits>
#include <cmath>
#include <fmt/format.h>
#include <iterator>
#include <nlohmann/json.hpp>

#include "content/QuestionKind.h"
#include "platform/core/BoundedJson.h"
#include "platform/core/KeyValueStore.h"
#include "platform/core/Log.h"
#include "platform/core/RecordReader.h"
#include "platform/core/Records.h"

// Turns answers into one-line JSON payloads and back, and keeps the answers in memory in step with
// the journal that stores them. Load takes the journal, or carries an older one-document history
// into it, and TakeRecords then decodes what the journal holds. Append goes the other way: it
// encodes the answer, hands it to the journal and drops from memory what has left the journal's
// front. Parse and Serialize make the same conversions on plain text, without touching the store.
const char* ToString(EAnswerResult result) {
    switch (result) {
        case EAnswerResult::Right: return "Right";
        case EAnswerResult::Wrong: return "Wrong";
        case EAnswerResult::TimeOut: return "TimeOut";
    }
    return "";
}

// Compares with ToString's own words, so the two directions cannot drift apart. The match is
// exact, and an unknown word gives none.
std::optional<EAnswerResult> AnswerResultFromString(std::string_view text) {
    for (EAnswerResult r : {EAnswerResult::Right, EAnswerResult::Wrong, EAnswerResult::TimeOut})
        if (text == ToString(r)) return r;
    return std::nullopt;
}

namespace {
// An answer's payload nests no deeper than its own object; a newer version's may a little.
constexpr size_t kMaxDepth = 8;

// The answers of the one-document form, each as the payload of a journal line
// (every entry is kept as it was, read or not), or none when the text is not one.
std::optional<std::vector<std::string>> OlderFormRecords(std::string_view text, int64_t& version) {
    nlohmann::ordered_json j;
    std::string error;
    // Two levels more than a single payload may nest, for the document object and the Answers
    // array around each entry: 8 + 2 = 10.
    if (!BoundedJson::Parse(text, j, error, kMaxDepth + 2) || !j.is_object()) return std::nullopt;
    const auto v = j.find("Version");
    const auto answers = j.find("Answers");
    // The integer test must come before get. A version above 1 still passes here, and Load warns
    // about it; `version` is written only once the whole shape has been accepted.
    if (v == j.end() || !v->is_number_integer() || v->get<int64_t>() < 1 || answers == j.end() ||
        !answers->is_array())
        return std::nullopt;
    version = v->get<int64_t>();
    std::vector<std::string> records;
    records.reserve(answers->size());
    // ordered_json keeps members in their stored order, so an entry is dumped with its unknown
    // members too, in their places.
    for (const auto& e : *answers) records.push_back(e.dump());
    return records;
}
}  // namespace

// Seconds are widened to double before rounding to thousandths, so float noise stays out of the
// text: 2.3f is about 2.29999995, times 1000 rounds to 2300, and 2.3 is written.
std::string AnswerHistory::Payload(const AnswerRecord& r) {
    // Written directly (every member is a number, a bool or a fixed word): this is the cost of an answer.
    return fmt::format(
        "{{\"Date\":\"{0}\",\"Level\":{1},\"Kind\":\"{2}\",\"Result\":\"{3}\",\"Seconds\":{4},\"Seed\":{5},"
        "\"Sorce\":{6},\"Daily\":{7}}}",
        r.Date.ToString(), r.Level, r.Kind.Stored(), ToString(r.Result),
        std::round(static_cast<double>(r.Seconds) * 1000.0) / 1000.0, r.Seed, r.Sorce, r.Daily ? "true" : "false");
}

// Problems collect in the reader and are judged once at the end, so one bad member rejects the
// whole answer. Only the four members named in the loop are required.
std::optional<AnswerRecord> AnswerHistory::FromPayload(std::string_view payload) {
    nlohmann::ordered_json j;
    std::string error;
    if (!BoundedJson::Parse(payload, j, error, kMaxDepth) || !j.is_object()) return std::nullopt;
    RecordReader in(j);
    AnswerRecord r;
    for (const char* needed : {"Date", "Level", "Kind", "Result"}) in.Require(needed);
    in.Text("Date", r.Date, [](const std::string& t) { return CivilDate::Parse(t); });
    in.Int("Level", r.Level, 1);
    // The stored word must be in the kinds' table; a kind unknown there makes the answer
    // unreadable rather than falling back to the default kind.
    in.Text("Kind", r.Kind, [](const std::string& t) {
        const QuestionKind* kind = QuestionKinds::ByStored(t);
        return kind ? std::optional<KindId>(kind->Id) : std::nullopt;
    });
    in.Text("Result", r.Result, [](const std::string& t) { return AnswerResultFromString(t); });
    double seconds = 0;
    if (in.Number("Seconds", seconds, 0, 1e6)) r.Seconds = static_cast<float>(seconds);
    in.UInt64("Seed", r.Seed);
    in.Int("Sorce", r.Sorce);
    in.Bool("Daily", r.Daily);
    if (!in.Ok()) return std::nullopt;
    return r;
}

std::string AnswerHistory::Serialize(const std::vector<AnswerRecord>& answers) {
    std::deque<std::string> records;
    for (const AnswerRecord& r : answers) records.push_back(Payload(r));
    return RecordJournal::Text(kShape.version, records);
}

// The journal form is tried first, and the older form only when the text is not a journal.
// `version` is there for the call alone and is not looked at.
std::optional<std::vector<AnswerRecord>> AnswerHistory::Parse(std::string_view text, int* skipped) {
    if (skipped) *skipped = 0;
    std::vector<std::string> records;
    const RecordJournal::Split split = RecordJournal::Parse(text, kShape);
    int64_t version = 0;
    if (split.journal) {
        records = split.records;
    } else if (auto older = OlderFormRecords(text, version)) {
        records = std::move(*older);
    } else {
        return std::nullopt;
    }
    // Drops from the front, where the oldest are: of 5003 records the first 3 go. This happens
    // before decoding, so `skipped` counts only among the records that remain.
    if (records.size() > kMaxAnswers) records.erase(records.begin(), records.end() - kMaxAnswers);
    std::vector<AnswerRecord> out;
    out.reserve(records.size());
    for (const std::string& payload : records) {
        if (auto r = FromPayload(payload)) out.push_back(*r);
        else if (skipped) ++*skipped;
    }
    return out;
}

void AnswerHistory::Load() {
    mAnswers.clear();
    mRead.clear();
    mSaveFailed = false;
    mJournal = RecordJournal(kShape);
    KeyValueStore& store = KeyValueStore::Main();
    const RecordJournal::Loaded loaded = mJournal.Load(store);
    if (loaded.status == RecordJournal::Status::Other) {
        int64_t version = 0;
        if (auto older = OlderFormRecords(loaded.text, version)) {
            if (version != 1)
                Log::Warning(fmt::format("{0}: the stored history says Version {1}, which this game does not know; "
                                         "its answers are read where possible and kept",
                                         kKey, version));
            // Taken before the move below, which leaves the list without its records.
            const size_t count = older->size();
            if (mJournal.CarryOver(std::move(*older), store))
                Log::Info(fmt::format("{0}: {1} answers carried over to the journal", kKey, count));
        } else if (Records::KeepDamaged(store, kKey, loaded.text, "not an answer history")) {
            // The journal starts over only after the damaged text has been kept aside.
            mJournal.StartOver();
        }
    }
    // Runs after every outcome above, so carried-over answers are decoded in the same way as those
    // read from a journal.
    TakeRecords();
}

void AnswerHistory::TakeRecords() {
    int skipped = 0;
    for (const std::string& payload : mJournal.Records()) {
        auto r = FromPayload(payload);
        // Unreadable records get a flag as well; Append relies on the flags lining up with the
        // journal's records from the front.
        mRead.push_back(r.has_value());
        if (r) mAnswers.push_back(*r);
        else ++skipped;
    }
    if (skipped > 0)
        Log::Warning(fmt::format("{0}: {1} answer{2} this game cannot read (a newer version's?) left out of the "
                                 "figures and kept as they are",
                                 kKey, skipped, skipped == 1 ? "" : "s"));
}

// The answer joins the figures in memory even when the store refuses it; the result tells only
// whether it was stored.
bool AnswerHistory::Append(const AnswerRecord& record) {
    KeyValueStore& store = KeyValueStore::Main();
    const bool stored = mJournal.Append(Payload(record), store);
    mAnswers.push_back(record);
    mRead.push_back(true);
    // Follows the journal when it has dropped its oldest records. An answer leaves mAnswers only
    // if its record was readable: with flags {false, true, true} and two records left in the
    // journal, the first flag goes and mAnswers stays whole.
    while (mRead.size() > mJournal.Records().size()) {
        if (mRead.front()) mAnswers.erase(mAnswers.begin());
        mRead.pop_front();
    }
    if (stored) {
        mSaveFailed = false;
        return true;
    }
    // Quiet when the history is left untouched or another game holds the folder: that was said.
    if (!mSaveFailed && !store.HeldElsewhere() && !store.StateOf(kKey).held)
        Log::Warning("AnswerHistory: the answer history could not be saved; the game goes on");
    // Set after the test above, so the first failure can warn and later ones stay silent until a
    // successful save clears it.
    mSaveFailed = true;
    return false;
}
