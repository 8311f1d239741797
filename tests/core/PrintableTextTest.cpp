// Escaping of outside text before it reaches a terminal.
#include <gtest/gtest.h>

#include "platform/core/PrintableText.h"

TEST(PrintableText, ControlCharactersAndBrokenUtf8AreEscapedAndPrintableTextIsKept) {
    struct Case {
        std::string in;
        std::string out;
    };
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
