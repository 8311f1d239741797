// Typed, range-checked reads of an entry's members.
#include "platform/core/RecordReader.h"

#include <cmath>
#include <fmt/format.h>

const nlohmann::ordered_json* RecordReader::Find(const char* name) {
    // Noted even when the member is absent or its value is later refused, so Unknown() leaves out
    // every name that was asked for.
    mKnown.insert(name);
    auto it = mObject.find(name);
    return it == mObject.end() ? nullptr : &*it;
}

// Returns false so that a reader can record the problem and fail in one statement, before it
// assigns its out parameter.
bool RecordReader::Wrong(const char* name, std::string_view why) {
    mProblems.push_back(fmt::format("{0} {1}", name, why));
    return false;
}

bool RecordReader::Int64(const char* name, int64_t& out, int64_t lo, int64_t hi) {
    const auto* v = Find(name);
    // An absent member is no problem by itself: out keeps its value, and only Require reports the
    // absence.
    if (!v) return false;
    bool fits = false;
    int64_t value = 0;
    // Has to come first, because is_number_integer() is true for unsigned values too, and
    // 18446744073709551615 read as int64_t would be -1.
    if (v->is_number_unsigned()) {
        const uint64_t u = v->get<uint64_t>();
        // The signs of the bounds are tested before the casts, since a negative bound would turn
        // into a huge unsigned one.
        fits = hi >= 0 && u <= static_cast<uint64_t>(hi) && (lo <= 0 || u >= static_cast<uint64_t>(lo));
        value = fits ? static_cast<int64_t>(u) : 0;
    } else if (v->is_number_integer()) {
        value = v->get<int64_t>();
        fits = value >= lo && value <= hi;
    }
    if (!fits) return Wrong(name, fmt::format("is not a whole number from {0} to {1}", lo, hi));
    out = value;
    return true;
}

bool RecordReader::Int(const char* name, int32_t& out, int64_t lo, int64_t hi) {
    // Narrowing the bounds first makes the cast below lossless: a hi of 5000000000 becomes
    // 2147483647, which is also what the problem text names.
    lo = std::max<int64_t>(lo, std::numeric_limits<int32_t>::min());
    hi = std::min<int64_t>(hi, std::numeric_limits<int32_t>::max());
    int64_t value = 0;
    if (!Int64(name, value, lo, hi)) return false;
    out = static_cast<int32_t>(value);
    return true;
}

bool RecordReader::UInt64(const char* name, uint64_t& out) {
    const auto* v = Find(name);
    if (!v) return false;
    if (!v->is_number_unsigned()) return Wrong(name, "is not a whole number from 0 to 18446744073709551615");
    out = v->get<uint64_t>();
    return true;
}

bool RecordReader::Array(const char* name, nlohmann::ordered_json& out, size_t maxItems) {
    const auto* v = Find(name);
    if (!v) return false;
    if (!v->is_array() || v->size() > maxItems) return Wrong(name, fmt::format("is not a list of at most {0} items", maxItems));
    out = *v;
    return true;
}

bool RecordReader::Number(const char* name, double& out, double lo, double hi) {
    const auto* v = Find(name);
    if (!v) return false;
    // Anything but a number becomes NaN, which fails both comparisons; testing value < lo || value
    // > hi instead would let it through.
    const double value = v->is_number() ? v->get<double>() : std::nan("");
    if (!(value >= lo && value <= hi)) return Wrong(name, fmt::format("is not a number from {0} to {1}", lo, hi));
    out = value;
    return true;
}

bool RecordReader::Bool(const char* name, bool& out) {
    const auto* v = Find(name);
    if (!v) return false;
    if (!v->is_boolean()) return Wrong(name, "is not true or false");
    out = v->get<bool>();
    return true;
}

bool RecordReader::String(const char* name, std::string& out, size_t maxBytes) {
    const auto* v = Find(name);
    if (!v) return false;
    if (!v->is_string()) return Wrong(name, "is not a text");
    const auto& text = v->get_ref<const std::string&>();
    if (text.size() > maxBytes) return Wrong(name, fmt::format("is longer than {0} bytes", maxBytes));
    out = text;
    return true;
}

// Tests presence only, so a null value passes, and it does not mark the name as known.
void RecordReader::Require(const char* name) {
    if (!mObject.contains(name)) mProblems.push_back(fmt::format("{0} is missing", name));
}

// Depends on the reads made so far, so call it after them; a member not yet asked for is returned
// as unknown.
nlohmann::ordered_json RecordReader::Unknown() const {
    nlohmann::ordered_json unknown = nlohmann::ordered_json::object();
    for (const auto& [name, value] : mObject.items())
        if (!mKnown.count(name)) unknown[name] = value;
    return unknown;
}
