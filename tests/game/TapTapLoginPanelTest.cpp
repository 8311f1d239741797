// The store login screen over the menu of the real game, with the stand-in
// store service playing each of its outcomes: already logged in, login then
// compliance 500, a cancelled login, a cancel at the profile step, another
// error, and a compliance outcome other than 500. Results arrive in later frames; the test steps frames.
#include <fstream>

#include "LayoutProbe.h"
#include "MainSceneFixture.h"
#include "config/StoreLoginSettings.h"
#include "platform/core/AssetPaths.h"
#include "platform/core/StandInStoreAccountService.h"
#include "screens/TapTapLoginPanel.h"

namespace {
using Outcome = StandInStoreAccountService::Outcome;
constexpr const char* kClientId = "abcdefghij01234567";

struct TapTapLoginPanelTest : MainSceneFixture {
    // Null until ShowLogin, so Wait and CallsNamed need that call first. Each ShowLogin points it
    // at a new component, so call counts start from zero for each case of a loop.
    StandInStoreAccountService* service = nullptr;

    void ShowLogin(Outcome outcome) {
        Launch();
        service = harness->Root().AddChild("StoreAccountService")->AddComponent<StandInStoreAccountService>(outcome);
        ASSERT_NE(scene.ShowStoreLogin(*service, kClientId), nullptr);
    }
    bool Shown() { return Find("TapTapLoginPanel") != nullptr; }
    // Long enough for every call of one step to be answered.
    void Wait() { harness->StepSeconds(service->delaySeconds + 0.1); }
    // Counts calls that begin with the name: rfind from position 0 can match only at the start.
    // "Login" therefore does not count "InitLogin ...", and a longer prefix can take in an
    // argument.
    size_t CallsNamed(const std::string& name) const {
        size_t n = 0;
        for (const auto& c : service->Calls()) n += c.rfind(name, 0) == 0;
        return n;
    }
};

struct LoginCase {
    const char* name;
    Outcome outcome;
    int presses;         // login button presses, each followed by its answers
    bool closed;
    std::vector<const char*> logged;     // in this order
    std::vector<const char*> notLogged;
    const char* status;  // what the screen says at the end, when it stays
};
const std::vector<LoginCase> kCases = {
    {"already logged in", Outcome::LoggedIn, 0, true, {"已登录"}, {"当前未登录", "code: "}, ""},
    {"login, then compliance 500",
     Outcome::Pass,
     1,
     true,
     {"当前未登录", "TapTap 登录成功 accessToken: ",
      "TapTap 登录成功 profile: {\"name\":\"体验玩家\",\"unionid\":\"standin-union-0001\"",
      "code: 500 error Message: 认证通过"},
     {"encounter exception"},
     ""},
    {"cancelled, twice",
     Outcome::Cancel,
     2,
     false,
     {"当前未登录", "encounter exception:80002 message:用户取消了登录", "登录取消",
      "encounter exception:80002 message:用户取消了登录", "登录取消"},
     {"TapTap 登录成功"},
     "登录已取消，请重新登录"},
    {"cancelled at the profile step",
     Outcome::ProfileCancel,
     1,
     false,
     {"当前未登录", "TapTap 登录成功 accessToken: ", "encounter exception:80002 message:用户取消了授权", "登录取消"},
     {"TapTap 登录成功 profile"},
     "登录已取消，请重新登录"},
    {"another store error",
     Outcome::Error,
     1,
     false,
     {"当前未登录", "encounter exception:80100 message:网络不可用"},
     {"登录取消", "TapTap 登录成功"},
     "登录失败（错误码 80100），\n请重试"},
    {"compliance other than 500",
     Outcome::Limit,
     1,
     false,
     {"当前未登录", "TapTap 登录成功 accessToken: ", "code: 1030 error Message: 今日游戏时长已用完"},
     {"encounter exception"},
     "防沉迷认证未通过（1030）：\n今日游戏时长已用完"},
};
}  // namespace

TEST_F(TapTapLoginPanelTest, EachOutcomeOfTheStoreService) {
    for (const LoginCase& c : kCases) {
        SCOPED_TRACE(c.name);
        ShowLogin(c.outcome);
        // Cleared after opening but before the first wait, so the answer to the token check is
        // still captured.
        log.Clear();
        Wait();
        for (int i = 0; i < c.presses; ++i) {
            ASSERT_TRUE(Shown());
            Tap("LoginBtn");
            // Each call follows from the answer before it, so a full login needs three waits. When
            // a case ends early, the remaining waits just pass.
            for (int step = 0; step < 3; ++step) Wait();  // login, profile, compliance
        }
        harness->StepFrame();
        EXPECT_EQ(Shown(), !c.closed);
        if (!c.closed) {
            EXPECT_EQ(TextOf("StatusText"), c.status);
            // Broken between phrases, never with one character alone below.
            EXPECT_NE(probe::LastLineLength(*Find("StatusText")->GetComponent<Text>()), 1u);
        }

        // The position carries over from one expected text to the next, which is what checks the
        // order; other lines may lie between. Stepping past each match means one log line cannot
        // serve twice, so the twice-cancelled case needs its pair of lines once per press. After a
        // miss the position is at the end, and the texts that follow fail too.
        size_t at = 0;
        for (const char* line : c.logged) {
            while (at < log.Lines().size() && log.Lines()[at].find(line) == std::string::npos) ++at;
            EXPECT_LT(at, log.Lines().size()) << "no line \"" << line << "\" in order";
            ++at;
        }
        for (const char* line : c.notLogged) EXPECT_FALSE(log.Contains(line)) << line;
        // The token is a secret: no line holds it, whatever happened.
        EXPECT_FALSE(log.Contains("standin-token"));
        EXPECT_EQ(CallsNamed("Login"), static_cast<size_t>(c.presses));
        // Compliance takes the unionid out of the profile, so it starts only where the profile
        // arrived. A player already logged in gets in without it.
        EXPECT_EQ(CallsNamed("StartCompliance standin-union-0001"),
                  c.outcome == Outcome::Pass || c.outcome == Outcome::Limit ? 1u : 0u);
    }
}

TEST_F(TapTapLoginPanelTest, BothServicesArePreparedWithTheClientIdentifierBeforeTheTokenCheck) {
    ShowLogin(Outcome::Pass);
    // One frame instead of a full Wait: the whole call list is compared, so an extra, missing or
    // reordered call fails.
    harness->StepFrame();
    const std::vector<std::string> expected = {
        std::string("InitLogin ") + kClientId,
        std::string("InitCompliance ") + kClientId + " no-switch-account",
        std::string("SetComplianceGameIdentifier ") + kClientId,
        "GetCurrentToken",
    };
    EXPECT_EQ(service->Calls(), expected);
}

TEST_F(TapTapLoginPanelTest, TheGameWaitsBehindTheScreenAndGoesOnOnceItCloses) {
    ShowLogin(Outcome::Pass);
    // Lets the token check answer "not logged in", after which the screen asks for a login.
    Wait();
    EXPECT_EQ(TextOf("StatusText"), "请登录 TapTap 账号");
    Tap("StartBtn");  // under the screen's cover: nothing starts
    harness->StepFrame();
    EXPECT_EQ(Manager()->GetState(), EGameState::Ready);
    Tap("LoginBtn");
    EXPECT_EQ(TextOf("StatusText"), "正在登录…");
    for (int step = 0; step < 3; ++step) Wait();
    harness->StepFrame();
    // Asserted, because the second press of StartBtn proves something only when the cover is gone.
    ASSERT_FALSE(Shown());
    Tap("StartBtn");
    EXPECT_EQ(Manager()->GetState(), EGameState::Playing);
}

TEST_F(TapTapLoginPanelTest, NoAnswerMeansTheScreenKeepsWaiting) {
    ShowLogin(Outcome::Pass);
    // Far beyond the 30 seconds stepped below, so the login stays unanswered. Wait would not do
    // here, since it steps for this whole delay.
    service->delaySeconds = 1e6;
    Tap("LoginBtn");
    harness->StepSeconds(30);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(log.Contains("TapTap 登录成功"));
}

namespace {
struct SettingsFileCase {
    const char* name;
    const char* text;  // null: no file
    bool loads;
    // This and clientId are compared after a refused load as well. The short-id file says Enabled
    // true, yet false and an empty id are expected: nothing from a refused file reaches the
    // settings.
    bool enabled;
    const char* clientId;
};
// A missing file counts as a valid load with the login off. The identifier's form matters only
// when the login is on: "x" passes while off, "abc" is refused while on.
const std::vector<SettingsFileCase> kFiles = {
    {"no file", nullptr, true, false, ""},
    {"on", R"({"Enabled": true, "ClientId": "abcdefghij01234567", "StandIn": "cancel"})", true, true,
     "abcdefghij01234567"},
    {"off with any id", R"({"Enabled": false, "ClientId": "x"})", true, false, "x"},
    {"on with a short id", R"({"Enabled": true, "ClientId": "abc"})", false, false, ""},
    {"on with capitals", R"({"Enabled": true, "ClientId": "ABCDEFGHIJ01234567"})", false, false, ""},
    {"on with an unknown outcome", R"({"Enabled": true, "ClientId": "abcdefghij01234567", "StandIn": "maybe"})",
     false, false, ""},
    {"a wrong type", R"({"Enabled": "yes"})", false, false, ""},
    {"not an object", "[]", false, false, ""},
};
}  // namespace

TEST(StoreLoginSettings, TheFileIsReadAndCheckedBeforeTheScreenIsShown) {
    const std::string path = ::testing::TempDir() + "store_login_settings_test.json";
    for (const SettingsFileCase& c : kFiles) {
        SCOPED_TRACE(c.name);
        // Removes what an earlier case or run left, or the "no file" case would read it.
        std::remove(path.c_str());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Load opens the file.
        if (c.text) std::ofstream(path) << c.text;
        StoreLoginSettings s;
        std::string error;
        EXPECT_EQ(StoreLoginSettings::Load(path, s, error), c.loads) << error;
        EXPECT_EQ(error.empty(), c.loads);
        EXPECT_EQ(s.Enabled, c.enabled);
        EXPECT_EQ(s.ClientId, c.clientId);
    }
    // The file is named by the path it was read from.
    std::ofstream(path, std::ios::trunc) << "not json";
    StoreLoginSettings s;
    std::string error;
    EXPECT_FALSE(StoreLoginSettings::Load(path, s, error));
    EXPECT_EQ(error, path + " is not a JSON object");
    std::remove(path.c_str());
}

TEST(StoreLoginSettings, TheShippedFileLeavesTheLoginOffWithAUsableIdentifier) {
    StoreLoginSettings s;
    std::string error;
    ASSERT_TRUE(StoreLoginSettings::Load(AssetPaths::Resolve(StoreLoginSettings::kFile), s, error)) << error;
    EXPECT_FALSE(s.Enabled);
    // Load accepts a malformed identifier while the login is off, so it is checked here on its
    // own; otherwise it would show up only once someone switched the login on.
    EXPECT_TRUE(StoreLoginSettings::IsValidClientId(s.ClientId)) << s.ClientId;
    EXPECT_EQ(s.Problem(), "");
}
