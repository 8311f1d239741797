// Nicknames and group codes.
#include <gtest/gtest.h>

#include <set>

#include "server/PlayerText.h"
#include "server/RateLimiter.h"
#include "server/Secrets.h"

// Checks the text and secret rules for players: which nicknames pass, how group codes are made and
// read, the shape and digest of tokens, and the rate limit. The tests share no state, and the
// limiter is given its times by hand, so nothing here waits.
TEST(PlayerText, NicknamesArePrintableShortAndNoLinks) {
    struct Case {
        std::string nickname;
        bool ok;
    };
    // The last two names hold 12 and 13 characters of three bytes each, so the limit counts
    // characters and not bytes. Refused too are control and invisible characters, and broken UTF-8
    // such as a lone surrogate or an overlong slash. A dot alone is fine, as in "v1.2".
    const Case cases[] = {
        {"小明", true},         {"Ann-Marie_2", true},   {"🐼🐼🐼", true},          {"v1.2", true},
        {"'; DROP--", true},    {"", false},             {" a", false},             {"a ", false},
        {"a\nb", false},        {"a\x7f", false},        {"\xc2\x85x", false},      {"a\u200Db", false},
        {"\u202Eabc", false},   {"a\uFEFF", false},      {"\xed\xa0\x80", false},   {"\xc0\xaf", false},
        {"\xff", false},        {"www.a", false},        {"x.com", false},          {"https", false},
        {"a://b", false},       {"一二三四五六七八九十一二", true}, {"一二三四五六七八九十一二三", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayerText::NicknameProblem(c.nickname).empty(), c.ok) << c.nickname;
}

TEST(PlayerText, CodesAreSyllablesReadInEitherCase) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string code = PlayerText::NewCode();
        ASSERT_EQ(PlayerText::NormalCode(code), code);
        seen.insert(code);
    }
    // At least 191 of the 200 must differ, which leaves room for a few chance repeats.
    EXPECT_GT(seen.size(), 190u) << "codes are drawn, not counted";
    EXPECT_EQ(PlayerText::NormalCode("kamuro"), "KAMURO");
    for (const char* bad : {"KAMUR", "KAMUROS", "AKAMUR", "KAM0RO", "CAMURO", "KA'URO", "KA\nURO"})
        EXPECT_FALSE(PlayerText::NormalCode(bad)) << bad;
}

TEST(Secrets, TokensAreRandomAndKeptOnlyAsDigests) {
    const std::string a = Secrets::NewToken(), b = Secrets::NewToken();
    EXPECT_NE(a, b);
    EXPECT_TRUE(Secrets::IsTokenShape(a));
    EXPECT_FALSE(Secrets::IsTokenShape(a.substr(1)));
    EXPECT_FALSE(Secrets::IsTokenShape(std::string(63, 'a') + "G"));
    // The published SHA-256 test value for "abc", in lowercase hex.
    EXPECT_EQ(Secrets::TokenDigest("abc"), "ba7636373b41d9e2f21ad155e806639ad2ece9a3b7841b1c721466f4d865d212");
}

TEST(RateLimiter, ABurstThenTheRate) {
    // Two a second with a burst of four. After the burst, 400 ms bring back 0.8 of a call, too
    // little; 600 ms bring 1.2, so one passes and 0.2 is left; at 700 ms that is 0.4, too little
    // again.
    RateLimiter limiter(2, 4);
    const auto t0 = RateLimiter::Clock::now();
    int allowed = 0;
    for (int i = 0; i < 10; ++i) allowed += limiter.Allow("p", t0);
    EXPECT_EQ(allowed, 4);
    EXPECT_TRUE(limiter.Allow("other", t0)) << "keys are apart";
    EXPECT_FALSE(limiter.Allow("p", t0 + std::chrono::milliseconds(400)));
    EXPECT_TRUE(limiter.Allow("p", t0 + std::chrono::milliseconds(600)));
    EXPECT_FALSE(limiter.Allow("p", t0 + std::chrono::milliseconds(700)));
}
