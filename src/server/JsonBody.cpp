// Bounded JSON reading.
#include "server/JsonBody.h"

#include <fmt/format.h>

#include "server/ApiError.h"

namespace {
// The deepest nesting of arrays and objects, strings skipped; counted before
// parsing, so that a deep document costs a scan and nothing more.
int Depth(std::string_view text) {
    // Example: {"a":[1]} reaches 2, while {"a":"[["} stays at 1, because brackets within a string
    // are text.
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // A backslash covers just the one character after it: \" keeps the string open, while
            // in \\" the quote closes it.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
        else if (c == ']' || c == '}') --depth;
    }
    return deepest;
}
}  // namespace

nlohmann::json JsonBody::Object(std::string_view body, bool emptyIsObject) {
    // Only a body of zero bytes counts as empty; one of spaces goes to the parser and fails as
    // bad_json.
    if (body.empty() && emptyIsObject) return nlohmann::json::object();
    // The outermost object is level 1, so eight levels pass and nine are refused.
    if (Depth(body) > kMaxDepth)
        throw ApiError(400, "bad_json", fmt::format("the body nests deeper than {} levels", kMaxDepth));
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // which the next line turns into an ApiError.
    nlohmann::json value = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
    if (value.is_discarded()) throw ApiError(400, "bad_json", "the body is not valid JSON");
    if (!value.is_object()) throw ApiError(400, "bad_json", "the body is not a JSON object");
    return value;
}

std::string JsonBody::String(const nlohmann::json& object, const char* name, size_t maxBytes) {
    const auto found = object.find(name);
    if (found == object.end()) throw ApiError(400, "bad_request", fmt::format("\"{}\" is missing", name));
    if (!found->is_string()) throw ApiError(400, "bad_request", fmt::format("\"{}\" is not a string", name));
    const auto& s = found->get_ref<const std::string&>();
    // Bytes are counted, not characters: an "é" in UTF-8 takes two.
    if (s.size() > maxBytes)
        throw ApiError(400, "bad_request", fmt::format("\"{}\" is longer than {} bytes", name, maxBytes));
    return s;
}

std::string JsonBody::OptionalString(const nlohmann::json& object, const char* name, size_t maxBytes) {
    // A member present as null is not absent: String refuses it.
    return object.contains(name) ? String(object, name, maxBytes) : std::string();
}
