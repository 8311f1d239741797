// JSON parsing with a bound on nesting: text nested deeper than the bound is
// refused before the tree grows deeper than the bound, so no later walk over the tree (printing,
// copying, comparing) can run out of stack. The refusal and any syntax error
// come back as one short message for the file's report.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

class BoundedJson {
public:
    // Far deeper than any record or content file of the game.
    static constexpr size_t kMaxDepth = 64;

    // False with `error` ("parse error at line 1, column 17: ..." or "nests deeper than 64").
    static bool Parse(std::string_view text, nlohmann::json& out, std::string& error, size_t maxDepth = kMaxDepth);
    // The same, keeping the members of objects in their stored order.
    static bool Parse(std::string_view text, nlohmann::ordered_json& out, std::string& error,
                      size_t maxDepth = kMaxDepth);
};
