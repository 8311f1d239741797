// Reads the members of one stored JSON object for an entry of the record
// layer. Each call names a member this game knows; the member is taken only
// when it has the right type and lies in range, else it is noted as wrong and
// the value is left as it was (numbers are refused, never wrapped or rounded).
// The members no call named are the unknown ones, kept on rewrite.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class RecordReader {
public:
    explicit RecordReader(const nlohmann::ordered_json& object) : mObject(object) {}

    // Each returns true when the member is there and was taken.
    bool Int(const char* name, int32_t& out, int64_t lo = std::numeric_limits<int32_t>::min(),
             int64_t hi = std::numeric_limits<int32_t>::max());
    bool Int64(const char* name, int64_t& out, int64_t lo = std::numeric_limits<int64_t>::min(),
               int64_t hi = std::numeric_limits<int64_t>::max());
    bool UInt64(const char* name, uint64_t& out);
    bool Number(const char* name, double& out, double lo, double hi);
    bool Bool(const char* name, bool& out);
    bool String(const char* name, std::string& out, size_t maxBytes);
    // A string member read by `parse` (a date, a name from a list); none from it is wrong.
    template <class T, class Parse>
    bool Text(const char* name, T& out, Parse parse, size_t maxBytes = 64) {
        std::string text;
        if (!String(name, text, maxBytes)) return false;
        std::optional<T> value = parse(text);
        if (!value) return Wrong(name, "is not one this game knows");
        out = std::move(*value);
        return true;
    }
    // An array member of at most `maxItems` items, taken as stored (the entry
    // reads its items itself); the entry's depth limit bounds what it holds.
    bool Array(const char* name, nlohmann::ordered_json& out, size_t maxItems);
    // Notes a member as wrong for a reason of the entry's own (an item of a list
    // not of its form); always false.
    bool Refuse(const char* name, std::string_view why) { return Wrong(name, why); }
    // Notes a member the entry needs as missing when it is absent.
    void Require(const char* name);

    // "MaxSorce is not a whole number from ... to ...", one a wrong member.
    const std::vector<std::string>& Problems() const { return mProblems; }
    bool Ok() const { return mProblems.empty(); }
    // The members no call has named, in their stored order.
    nlohmann::ordered_json Unknown() const;
    // Names a member as known without reading it (the layer's own "Version").
    void Claim(const char* name) { mKnown.insert(name); }

private:
    const nlohmann::ordered_json* Find(const char* name);
    bool Wrong(const char* name, std::string_view why);

    const nlohmann::ordered_json& mObject;
    std::set<std::string, std::less<>> mKnown;
    std::vector<std::string> mProblems;
};
