// One pass over the text builds the tree through the library's own tree builder,
// counting the nesting on the way and stopping at the first level too deep or the
// first syntax error, whose message is kept.
#include "platform/core/BoundedJson.h"

#include <fmt/format.h>

namespace {
// Parses JSON into a tree while refusing text nested past a limit. ParseBounded gives the
// library's event parser a builder, which forwards each event to the library's tree builder and
// returns false to stop the parse. Opening an object or array counts a level before the event is
// forwarded, so a level past the limit never reaches the tree. The caller's tree is replaced only
// after complete success; on failure it is left as it was and the error text is set.
template <class Json>
class BoundedBuilder {
public:
    using number_integer_t = typename Json::number_integer_t;
    using number_unsigned_t = typename Json::number_unsigned_t;
    using number_float_t = typename Json::number_float_t;
    using string_t = typename Json::string_t;
    using binary_t = typename Json::binary_t;

    // The false turns off the tree builder's exceptions, so a syntax error comes back as a false
    // result instead of a throw.
    BoundedBuilder(Json& out, size_t maxDepth) : mTree(out, false), mMax(maxDepth) {}
    // Stays empty until a refusal or syntax error sets it.
    std::string message;

    bool null() { return mTree.null(); }
    bool boolean(bool v) { return mTree.boolean(v); }
    bool number_integer(number_integer_t v) { return mTree.number_integer(v); }
    bool number_unsigned(number_unsigned_t v) { return mTree.number_unsigned(v); }
    bool number_float(number_float_t v, const string_t& s) { return mTree.number_float(v, s); }
    bool string(string_t& v) { return mTree.string(v); }
    bool binary(binary_t& v) { return mTree.binary(v); }
    bool start_object(std::size_t n) { return Enter() && mTree.start_object(n); }
    bool key(string_t& v) { return mTree.key(v); }
    bool end_object() { return Leave() && mTree.end_object(); }
    bool start_array(std::size_t n) { return Enter() && mTree.start_array(n); }
    bool end_array() { return Leave() && mTree.end_array(); }
    bool parse_error(std::size_t at, const std::string& token, const nlohmann::detail::exception& ex) {
        message = ex.what();
        // "[json.exception.parse_error.101] parse error at ..." without the library's tag.
        if (const auto close = message.find("] "); message.rfind("[json.", 0) == 0 && close != std::string::npos)
            message = message.substr(close + 2);
        return mTree.parse_error(at, token, ex);
    }

private:
    // Counts the containers now open: with a limit of 2, [[1]] passes and [[[1]]] stops at its
    // third bracket. Siblings do not add up, because Leave takes each closed level off again.
    bool Enter() {
        if (++mDepth <= mMax) return true;
        message = fmt::format("nests deeper than {}", mMax);
        return false;
    }
    bool Leave() {
        --mDepth;
        return true;
    }
    // Writes into the tree given to the constructor by reference, so that tree must outlive the
    // builder.
    nlohmann::detail::json_sax_dom_parser<Json> mTree;
    size_t mMax;
    size_t mDepth = 0;
};

template <class Json>
bool ParseBounded(std::string_view text, Json& out, std::string& error, size_t maxDepth) {
    // A separate tree keeps a half-built result away from the caller when the parse stops early.
    Json tree;
    BoundedBuilder<Json> builder(tree, maxDepth);
    if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
        error = builder.message.empty() ? "parse error" : builder.message;
        return false;
    }
    out = std::move(tree);
    return true;
}
}  // namespace

bool BoundedJson::Parse(std::string_view text, nlohmann::json& out, std::string& error, size_t maxDepth) {
    return ParseBounded(text, out, error, maxDepth);
}

bool BoundedJson::Parse(std::string_view text, nlohmann::ordered_json& out, std::string& error, size_t maxDepth) {
    return ParseBounded(text, out, error, maxDepth);
}
