// One event pass over the text checks nesting and syntax and builds nothing;
// only text that passes is parsed into a tree.
#include "platform/core/BoundedJson.h"

#include <fmt/format.h>

namespace {
using json = nlohmann::json;

class Checker : public nlohmann::json_sax<json> {
public:
    explicit Checker(size_t maxDepth) : mMax(maxDepth) {}
    std::string message;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        message = ex.what();
        // "[json.exception.parse_error.101] parse error at ..." without the library's tag.
        if (const auto close = message.find("] "); message.rfind("[json.", 0) == 0 && close != std::string::npos)
            message = message.substr(close + 2);
        return false;
    }

private:
    bool Enter() {
        if (++mDepth <= mMax) return true;
        message = fmt::format("nests deeper than {}", mMax);
        return false;
    }
    bool Leave() {
        --mDepth;
        return true;
    }
    size_t mMax;
    size_t mDepth = 0;
};
}  // namespace

namespace {
template <class Json>
bool ParseBounded(std::string_view text, Json& out, std::string& error, size_t maxDepth) {
    Checker checker(maxDepth);
    if (!json::sax_parse(text.begin(), text.end(), &checker)) {
        error = checker.message.empty() ? "parse error" : checker.message;
        return false;
    }
    out = Json::parse(text.begin(), text.end(), nullptr, false);
    if (out.is_discarded()) {
        error = "parse error";
        return false;
    }
    return true;
}
}  // namespace

bool BoundedJson::Parse(std::string_view text, json& out, std::string& error, size_t maxDepth) {
    return ParseBounded(text, out, error, maxDepth);
}

bool BoundedJson::Parse(std::string_view text, nlohmann::ordered_json& out, std::string& error, size_t maxDepth) {
    return ParseBounded(text, out, error, maxDepth);
}
