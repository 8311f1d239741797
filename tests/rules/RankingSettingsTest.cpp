// The ranking server's address: only a plain http(s) host and port is taken,
// so nothing of the setting can turn the game's requests to another path or
// carry a user's secret; the settings file, missing, empty or wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "config/RankingSettings.h"

namespace {
struct UrlCase {
    const char* name;
    const char* url;
    bool ok;
};

class RankingUrlTest : public ::testing::TestWithParam<UrlCase> {};

const UrlCase kUrls[] = {
    {"Https", "https://rank.example", true},
    {"HttpWithPort", "http://127.0.0.1:8787", true},
    {"TrailingSlash", "https://rank.example/", true},
    {"NoScheme", "rank.example", false},
    {"OtherScheme", "ftp://rank.example", false},
    {"JavaScript", "javascript:alert(1)", false},
    {"Path", "https://rank.example/v1", false},
    {"Query", "https://rank.example?x=1", false},
    {"UserInfo", "https://user:secret@rank.example", false},
    {"NoHost", "https://", false},
    {"PortZero", "http://rank.example:0", false},
    {"PortTooBig", "http://rank.example:65536", false},
    {"PortNotANumber", "http://rank.example:80a", false},
    {"PortEmpty", "http://rank.example:", false},
    {"PortNegative", "http://rank.example:-1", false},
    {"PortSigned", "http://rank.example:+80", false},
    {"PortLongest", "http://rank.example:65535", true},
    {"PortSixDigits", "http://rank.example:000080", false},
    {"Space", "https://rank .example", false},
    {"NewLine", "https://rank.example\n", false},
    {"DoubleDot", "https://rank..example", false},
};

TEST_P(RankingUrlTest, TakesOnlyAPlainHostAndPort) {
    EXPECT_EQ(RankingSettings::UrlProblem(GetParam().url).empty(), GetParam().ok) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(Urls, RankingUrlTest, ::testing::ValuesIn(kUrls),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RankingSettings, AMissingOrEmptyFileLeavesTheRankingOffAndAWrongOneSaysWhy) {
    const auto dir = std::filesystem::temp_directory_path() / "mp-ranking-settings-test";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "ranking.json").string();
    RankingSettings s;
    std::string error;
    EXPECT_TRUE(RankingSettings::Load((dir / "none.json").string(), s, error));
    EXPECT_TRUE(s.Off());
    auto load = [&](const char* text) {
        std::ofstream(file, std::ios::trunc) << text;
        error.clear();
        return RankingSettings::Load(file, s, error);
    };
    EXPECT_TRUE(load(R"({"ServerUrl": ""})"));
    EXPECT_TRUE(s.Off());
    EXPECT_TRUE(load(R"({"ServerUrl": "https://rank.example/"})"));
    EXPECT_EQ(s.ServerUrl, "https://rank.example");
    EXPECT_FALSE(load(R"({"ServerUrl": "https://rank.example/steal"})"));
    EXPECT_TRUE(s.Off());
    EXPECT_NE(error.find("host and a port only"), std::string::npos) << error;
    EXPECT_FALSE(load(R"({"ServerUrl": 7})"));
    EXPECT_EQ(error, "settings/ranking.json: ServerUrl is not a text");
    EXPECT_FALSE(load("not json"));
    EXPECT_EQ(error, "settings/ranking.json is not a JSON object");
    EXPECT_FALSE(load("[]"));
    EXPECT_EQ(error, "settings/ranking.json is not a JSON object");
    EXPECT_TRUE(s.Off());
    std::filesystem::remove_all(dir);
}
}  // namespace
