// The stored form of the answer history, its bound, and the damaged-history path.
#include "flow/AnswerHistory.h"

#include <climits>
#include <cmath>

#include <fmt/format.h>

#include <iterator>

#include <nlohmann/json.hpp>

#include "platform/core/KeyValueStore.h"
#include "platform/core/Log.h"

using nlohmann::json;

const char* ToString(EAnswerResult result) {
    switch (result) {
        case EAnswerResult::Right: return "Right";
        case EAnswerResult::Wrong: return "Wrong";
        case EAnswerResult::TimeOut: return "TimeOut";
    }
    return "";
}

std::optional<EAnswerResult> AnswerResultFromString(std::string_view text) {
    for (EAnswerResult r : {EAnswerResult::Right, EAnswerResult::Wrong, EAnswerResult::TimeOut})
        if (text == ToString(r)) return r;
    return std::nullopt;
}

namespace {
constexpr int kVersion = 1;

std::optional<AnswerRecord> ReadEntry(const json& e) {
    static const char* const kMembers[] = {"Date", "Level", "Kind", "Result", "Seconds", "Seed", "Sorce", "Daily"};
    if (!e.is_object()) return std::nullopt;
    for (const auto& [name, value] : e.items()) {
        bool known = false;
        for (const char* m : kMembers) known = known || name == m;
        if (!known) return std::nullopt;
    }
    AnswerRecord r;
    const auto date = e.find("Date");
    const auto level = e.find("Level");
    const auto kind = e.find("Kind");
    const auto result = e.find("Result");
    if (date == e.end() || !date->is_string() || level == e.end() || !level->is_number_integer() ||
        kind == e.end() || !kind->is_string() || result == e.end() || !result->is_string())
        return std::nullopt;
    const auto day = CivilDate::Parse(date->get<std::string>());
    const auto k = AnswerKindFromId(kind->get<std::string>());
    const auto res = AnswerResultFromString(result->get<std::string>());
    const int64_t lv = level->get<int64_t>();
    if (!day || !k || !res || lv < 1 || lv > INT32_MAX) return std::nullopt;
    r.Date = *day;
    r.Level = static_cast<int32_t>(lv);
    r.Kind = *k;
    r.Result = *res;
    if (auto it = e.find("Seconds"); it != e.end()) {
        if (!it->is_number() || !(it->get<double>() >= 0) || it->get<double>() > 1e6) return std::nullopt;
        r.Seconds = it->get<float>();
    }
    if (auto it = e.find("Seed"); it != e.end()) {
        if (!it->is_number_unsigned()) return std::nullopt;
        r.Seed = it->get<uint64_t>();
    }
    if (auto it = e.find("Sorce"); it != e.end()) {
        if (!it->is_number_integer() || it->get<int64_t>() < INT32_MIN || it->get<int64_t>() > INT32_MAX)
            return std::nullopt;
        r.Sorce = static_cast<int32_t>(it->get<int64_t>());
    }
    if (auto it = e.find("Daily"); it != e.end()) {
        if (!it->is_boolean()) return std::nullopt;
        r.Daily = it->get<bool>();
    }
    return r;
}
}  // namespace

std::string AnswerHistory::Serialize(const std::vector<AnswerRecord>& answers) {
    // One answer a line: readable, and a few hundred kilobytes at the bound.
    // Written directly (every member is a number, a bool or a fixed word), as
    // the whole entry is written again at every answer.
    std::string text = fmt::format("{{\"Version\": {0}, \"Answers\": [", kVersion);
    text.reserve(answers.size() * 140 + 64);
    for (size_t i = 0; i < answers.size(); ++i) {
        const AnswerRecord& r = answers[i];
        fmt::format_to(std::back_inserter(text),
                       "{0}{{\"Date\":\"{1}\",\"Level\":{2},\"Kind\":\"{3}\",\"Result\":\"{4}\",\"Seconds\":{5},"
                       "\"Seed\":{6},\"Sorce\":{7},\"Daily\":{8}}}",
                       i ? ",\n" : "\n", r.Date.ToString(), r.Level, InfoOf(r.Kind).id, ToString(r.Result),
                       std::round(static_cast<double>(r.Seconds) * 1000.0) / 1000.0, r.Seed, r.Sorce,
                       r.Daily ? "true" : "false");
    }
    text += "\n]}\n";
    return text;
}

std::optional<std::vector<AnswerRecord>> AnswerHistory::Parse(std::string_view text, int* skipped) {
    if (skipped) *skipped = 0;
    const json j = json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    const auto version = j.find("Version");
    const auto answers = j.find("Answers");
    if (version == j.end() || !version->is_number_integer() || answers == j.end() || !answers->is_array())
        return std::nullopt;
    std::vector<AnswerRecord> out;
    out.reserve(answers->size());
    for (const json& e : *answers) {
        if (auto r = ReadEntry(e)) out.push_back(*r);
        else if (skipped) ++*skipped;
    }
    if (out.size() > kMaxAnswers) out.erase(out.begin(), out.end() - static_cast<std::ptrdiff_t>(kMaxAnswers));
    return out;
}

void AnswerHistory::Load() {
    mAnswers.clear();
    mWritable = true;
    KeyValueStore& store = KeyValueStore::Main();
    const KeyValueStore::ReadResult read = store.Read(kKey);
    if (read.status == KeyValueStore::ReadStatus::Absent) return;
    if (read.status == KeyValueStore::ReadStatus::Unreadable) {
        Log::Warning("AnswerHistory: the stored history cannot be read; answers of this run are not recorded");
        mWritable = false;
        return;
    }
    int skipped = 0;
    if (auto parsed = Parse(read.value, &skipped)) {
        mAnswers = std::move(*parsed);
        if (skipped > 0)
            Log::Warning(fmt::format("AnswerHistory: skipped {0} entr{1} with unknown members or kinds", skipped,
                                     skipped == 1 ? "y" : "ies"));
        return;
    }
    // Damaged: kept aside before anything is written over it; the progress record is another entry.
    if (store.SetString(kBadKey, read.value)) {
        Log::Warning(fmt::format("AnswerHistory: the stored history is damaged; kept as {0}, starting a new one",
                                 kBadKey));
    } else {
        Log::Warning("AnswerHistory: the stored history is damaged and could not be set aside; answers of this run "
                     "are not recorded");
        mWritable = false;
    }
}

bool AnswerHistory::Append(const AnswerRecord& record) {
    mAnswers.push_back(record);
    if (mAnswers.size() > kMaxAnswers)
        mAnswers.erase(mAnswers.begin(), mAnswers.end() - static_cast<std::ptrdiff_t>(kMaxAnswers));
    if (!mWritable) return false;
    if (KeyValueStore::Main().SetString(kKey, Serialize(mAnswers))) {
        mSaveFailed = false;
        return true;
    }
    if (!mSaveFailed) Log::Warning("AnswerHistory: the answer history could not be saved; the game goes on");
    mSaveFailed = true;
    return false;
}
