// Parsing with a bound on nesting: text at the bound is read whole, one level
// more is refused with its own message, syntax errors keep the library's
// message without its tag, and the ordered form keeps the members' order.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/BoundedJson.h"

namespace {
std::string Nested(int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); }
}  // namespace

TEST(BoundedJsonTest, ReadsUpToTheBoundAndRefusesDeeperOrBrokenText) {
    struct Case {
        std::string text;
        size_t maxDepth;
        bool ok;
        std::string error;
    };
    const Case cases[] = {
        {Nested(4), 4, true, ""},
        {Nested(5), 4, false, "nests deeper than 4"},
        {"{\"a\": [1, {\"b\": []}]}", 4, true, ""},
        {"{\"a\": [1, {\"b\": []}]}", 3, false, "nests deeper than 3"},
        {"{\"a\": 1,}", 8, false, "parse error at line 1, column 9: syntax error while parsing object key - unexpected '}'; expected string literal"},
        {"", 8, false, "parse error at line 1, column 1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
        {"7 8", 8, false, "parse error at line 1, column 3: syntax error while parsing value - unexpected number literal; expected end of input"},
    };
    for (const Case& c : cases) {
        nlohmann::json out = "untouched";
        std::string error;
        EXPECT_EQ(BoundedJson::Parse(c.text, out, error, c.maxDepth), c.ok) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        if (c.ok) EXPECT_EQ(out, nlohmann::json::parse(c.text)) << c.text;
        else EXPECT_EQ(out, "untouched") << "a refused text leaves the target alone: " << c.text;
    }
}

TEST(BoundedJsonTest, TheOrderedFormKeepsTheStoredOrder) {
    nlohmann::ordered_json out;
    std::string error;
    ASSERT_TRUE(BoundedJson::Parse(R"({"z": 1, "a": {"y": 2, "b": 3}})", out, error));
    EXPECT_EQ(out.dump(), R"({"z":1,"a":{"y":2,"b":3}})");
}
