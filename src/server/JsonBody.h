// Reading a request's JSON body within bounds: the size is held by the server's
// payload limit; here the nesting depth (at most kMaxDepth) and the shape. Every
// fault becomes an ApiError with code "bad_json" or "bad_request".
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

class JsonBody {
public:
    static constexpr int kMaxDepth = 8;

    // The body as a JSON object; an empty body reads as {} when `emptyIsObject`.
    static nlohmann::json Object(std::string_view body, bool emptyIsObject = false);
    // A member that must be a string of at most `maxBytes` bytes.
    static std::string String(const nlohmann::json& object, const char* name, size_t maxBytes);
    // A member that may be absent (empty result) but is a string when present.
    static std::string OptionalString(const nlohmann::json& object, const char* name, size_t maxBytes);
};
