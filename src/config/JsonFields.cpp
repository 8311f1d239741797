// Field reads with problems recorded instead of thrown.
#include "config/JsonFields.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <optional>

#include "platform/core/FileBytes.h"

namespace {
// A short printable form of a value for a message. Only scalars and the head of
// a string are printed: a list or an object is named by its size, never walked.
std::string Show(const nlohmann::json& v) {
    constexpr size_t kShown = 37;
    if (v.is_array()) return fmt::format("a list of {}", v.size());
    if (v.is_object()) return fmt::format("an object of {} fields", v.size());
    // Strings have been set aside by the next line's test, so this prints numbers, true, false and
    // null in full.
    if (!v.is_string()) return v.dump();
    const auto& s = v.get_ref<const std::string&>();
    // Going through JSON adds the quotes and escapes control characters. The replace handler
    // matters because dump throws on invalid UTF-8 by default.
    if (s.size() <= kShown) return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // s[cut] is the first byte left out. While it is a continuation byte the cut would split a
    // character, so it moves back: a two-byte character at bytes 36 and 37 moves the cut from 37
    // to 36 and is dropped whole.
    size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;  // whole characters only
    return nlohmann::json(s.substr(0, cut)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "...";
}
}  // namespace

// The object and the error list are held by reference, so both must outlive this reader. The file
// name and path are its own copies.
JsonFields::JsonFields(const nlohmann::json& object, std::string file, int level, std::string path,
                       std::vector<ContentError>& errors)
    : mObject(object), mFile(std::move(file)), mLevel(level), mPath(std::move(path)), mErrors(errors) {
    // A value of the wrong type is recorded once, here. Get and RejectOthers then do nothing for
    // it, so it does not also produce an error for every field.
    if (!mObject.is_object())
        mErrors.push_back({mFile, mLevel, mPath.empty() ? "(top)" : mPath, "must be a JSON object"});
}

// With the path "List[2]" the key "TotalCount" gives "List[2].TotalCount"; at the top of a file
// the key stands alone.
std::string JsonFields::FieldPath(std::string_view key) const {
    return mPath.empty() ? std::string(key) : mPath + "." + std::string(key);
}

void JsonFields::Error(std::string field, std::string message) {
    mErrors.push_back({mFile, mLevel, std::move(field), std::move(message)});
}

bool JsonFields::ReadObjectFile(const std::string& path, std::string_view shownAs, nlohmann::json& object,
                                std::string& error) {
    // Cleared first, so that the early return below hands back null and not what the caller had in
    // it. That return also leaves `error` untouched.
    object = nullptr;
    const std::optional<std::string> text = FileBytes::Read(path);
    if (!text) return true;
    // The last argument turns exceptions off: text that does not parse comes back as a discarded
    // value. That is not an object either, so it ends in the same message as a file holding a list
    // or a number.
    object = nlohmann::json::parse(*text, nullptr, false);
    if (object.is_object()) return true;
    object = nullptr;
    error = std::string(shownAs) + " is not a JSON object";
    return false;
}

bool JsonFields::Has(std::string_view key) const { return Get(key) != nullptr; }

// The pointer leads into the caller's JSON value, not to a copy, so it is good only while that
// value lives unchanged. A field holding JSON null is present and gives a non-null pointer.
const nlohmann::json* JsonFields::Get(std::string_view key) const {
    if (!mObject.is_object()) return nullptr;
    auto it = mObject.find(std::string(key));
    return it == mObject.end() ? nullptr : &*it;
}

void JsonFields::ReadInt(std::string_view key, int32_t& out) {
    const nlohmann::json* v = Get(key);
    if (!v) return;
    constexpr auto lo = std::numeric_limits<int32_t>::min();
    constexpr auto hi = std::numeric_limits<int32_t>::max();
    // The library keeps parsed non-negative integers as unsigned and negative ones as signed, and
    // is_number_integer is true for both. The unsigned case is compared as uint64_t because a
    // value above the int64_t range would change on conversion. So 3000000000 reaches the range
    // message, while 2.0 is a floating-point number and gets the whole-number message.
    if (v->is_number_unsigned() && v->get<uint64_t>() <= static_cast<uint64_t>(hi)) {
        out = static_cast<int32_t>(v->get<uint64_t>());
    } else if (v->is_number_integer() && !v->is_number_unsigned() && v->get<int64_t>() >= lo && v->get<int64_t>() <= hi) {
        out = static_cast<int32_t>(v->get<int64_t>());
    } else if (v->is_number_integer()) {
        Error(FieldPath(key), fmt::format("{} is outside the 32-bit range", Show(*v)));
    } else {
        Error(FieldPath(key), fmt::format("must be a whole number, not {}", Show(*v)));
    }
}

void JsonFields::ReadFloat(std::string_view key, float& out) {
    const nlohmann::json* v = Get(key);
    if (!v) return;
    // The size is tested in double before the cast, since converting a double beyond float's range
    // is undefined: 1e39 is a finite double but is refused here. Whole numbers are accepted too.
    if (!v->is_number() || !std::isfinite(v->get<double>()) ||
        std::fabs(v->get<double>()) > static_cast<double>(std::numeric_limits<float>::max())) {
        Error(FieldPath(key), fmt::format("must be a number, not {}", Show(*v)));
        return;
    }
    out = static_cast<float>(v->get<double>());
}

void JsonFields::ReadBool(std::string_view key, bool& out) {
    const nlohmann::json* v = Get(key);
    if (!v) return;
    if (!v->is_boolean()) {
        Error(FieldPath(key), fmt::format("must be true or false, not {}", Show(*v)));
        return;
    }
    out = v->get<bool>();
}

void JsonFields::ReadString(std::string_view key, std::string& out) {
    const nlohmann::json* v = Get(key);
    if (!v) return;
    if (!v->is_string()) {
        Error(FieldPath(key), fmt::format("must be a string, not {}", Show(*v)));
        return;
    }
    out = v->get<std::string>();
}

void JsonFields::ReadStringList(std::string_view key, std::vector<std::string>& out) {
    const nlohmann::json* v = Get(key);
    if (!v) return;
    if (!v->is_array()) {
        Error(FieldPath(key), fmt::format("must be a list of strings, not {}", Show(*v)));
        return;
    }
    // Good items are gathered apart and replace `out` in one step, so defaults are never mixed
    // with authored items. A bad item is reported by its index in the file and skipped, and later
    // ones move up. If all are bad, `out` becomes empty and does not keep its default.
    std::vector<std::string> list;
    for (size_t i = 0; i < v->size(); ++i) {
        const auto& item = (*v)[i];
        if (item.is_string())
            list.push_back(item.get<std::string>());
        else
            Error(fmt::format("{}[{}]", FieldPath(key), i), fmt::format("must be a string, not {}", Show(item)));
    }
    out = std::move(list);
}

void JsonFields::RejectOthers(std::initializer_list<std::string_view> known) {
    RejectOthers(std::vector<std::string_view>(known));
}

// The reads do not register the names they ask for, so a field newly read elsewhere must also be
// added to the caller's list, or content that uses it is reported here.
void JsonFields::RejectOthers(const std::vector<std::string_view>& known) {
    if (!mObject.is_object()) return;
    for (auto it = mObject.begin(); it != mObject.end(); ++it) {
        bool found = false;
        for (auto k : known) found = found || k == it.key();
        if (!found) Error(FieldPath(it.key()), "is not a known field");
    }
}
