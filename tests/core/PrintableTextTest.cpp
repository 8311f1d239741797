// Escaping of outside text before it reaches a terminal.
#include <gtest/gtest.h>

#include "platform/core/PrintableText.h"

// Feeds tables of raw text to the escaping and compares the printed form byte for byte, then
// checks the excerpt and the quote that cut long text. Limits count printed bytes, not input
// bytes, so an escape costs its full written length.
TEST(PrintableText, ControlCharactersAndBrokenUtf8AreEscapedAndPrintableTextIsKept) {
    struct Case {
        std::string in;
        std::string out;
    };
    // The zero byte needs an explicit length, since a plain literal would end there. Literals are
    // split after a hex escape where the next character would be read as another hex digit.
    const Case cases[] = {
        {"StartBtn", "StartBtn"},
        {"第1-6关：初来乍到", "第1-6关：初来乍到"},
        {"a\x1b]0;owned\x07z", "a\\x1b]0;owned\\x07z"},
        {"\x1b[2J", "\\x1b[2J"},
        {"line\nnext\ttab\rback", "line\\nnext\\ttab\\rback"},
        {std::string("nul\0x", 5), "nul\\x00x"},
        {"del\x7f", "del\\x7f"},
        {"c1 \xc2\x9b" "31m", "c1 \\u009b31m"},
        {"bad \xff\xfe end", "bad \\xff\\xfe end"},
        {"cut \xe7\xac", "cut \\xe7\\xac"},
        {"overlong \xc0\xaf", "overlong \\xc0\\xaf"},
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
        {"emoji \xf0\x9f\x90\xb6", "emoji \xf0\x9f\x90\xb6"},
        {"back\\slash", "back\\slash"},
    };
    for (const auto& c : cases) EXPECT_EQ(PrintableText::Escape(c.in), c.out) << c.in;
}

TEST(PrintableText, AnExcerptIsCutWhereItsPrintedFormFits) {
    struct Case {
        std::string in;
        size_t max;
        std::string out;
    };
    // A cut leaves three bytes for the mark. With a limit of 8, five remain: "a" and a four-byte
    // escape fill them, but after "ab" the escape would need six and is dropped whole.
    const Case cases[] = {
        {"StartBtn", 8, "StartBtn"},         // fits exactly: no mark
        {"StartBtn!", 8, "Start..."},        // one byte over: cut with room for the mark
        {"a\x1b" "bcdef", 8, "a\\x1b..."},    // "\x1b" is four bytes printed
        {"ab\x1b" "cdef", 8, "ab..."},       // and never split
        {"第一关第二关", 10, "第一..."},      // three bytes a character, never split
        {"\x07\x07\x07", 12, "\\x07\\x07\\x07"},
        {"\x07\x07\x07\x07", 12, "\\x07\\x07..."},
        {"", 5, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PrintableText::Excerpt(c.in, c.max), c.out) << c.in;
        EXPECT_LE(PrintableText::Excerpt(c.in, c.max).size(), c.max) << c.in;
    }
}

TEST(PrintableText, AHugeValueIsQuotedInAShortLine) {
    const std::string huge(20'000'000, 'n');
    const std::string quoted = PrintableText::Quote(huge + "\x1b[2J");
    // Each 'n' prints as one byte, so the excerpt fills its limit exactly; the two extra bytes are
    // the quotation marks.
    EXPECT_EQ(quoted.size(), PrintableText::kMaxQuoted + 2);
    EXPECT_EQ(quoted.substr(quoted.size() - 4), "...\"");
}
