// The login screen's start, login and compliance steps.
#include "screens/TapTapLoginPanel.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/StoreAccountService.h"
#include "platform/ui/Text.h"

// Runs the store login as routines that check their pending requests once a frame. Prepare sets up
// login and compliance, and closes the screen if the token request succeeds. Otherwise the button
// starts LogIn, which logs in, fetches the profile and starts the compliance check. The result of
// that check arrives through the callback set in AntiAddictionInit, which either closes the screen
// or shows the code and message.
void TapTapLoginPanel::Start() {
    if (_Service) StartRoutine(Prepare());
    else Status("未连接商店服务");
}

void TapTapLoginPanel::LoginInit() { _Service->InitLogin(your_client_id); }

void TapTapLoginPanel::AntiAddictionInit() {
    StoreAccountService::ComplianceConfig config;
    config.gameIdentifier = your_client_id;
    config.showSwitchAccount = false;
    // The callback captures a weak reference beside the raw this. Once Close resets mAlive, or the
    // panel is destroyed, the lock fails and this is not touched.
    std::weak_ptr<int> alive = mAlive;
    _Service->InitCompliance(config, [this, alive](int32_t code, const std::string& message) {
        if (alive.lock()) OnAntiAddiction(code, message);
    });
    _Service->SetComplianceGameIdentifier(your_client_id);
}

Routine TapTapLoginPanel::Prepare() {
    Status("正在检查登录状态…");
    LoginInit();
    AntiAddictionInit();
    auto token = _Service->GetCurrentToken();
    while (!token->Done()) co_await NextFrame{};
    // A failed token request counts as not being logged in, so its error is not shown and the
    // player is simply asked to log in.
    if (token->Succeeded()) {
        // The token's value is not looked at, and never logged.
        Log::Info("已登录");
        Close();
        co_return;
    }
    Log::Info("当前未登录");
    Status("请登录 TapTap 账号");
}

void TapTapLoginPanel::OnLoginBtnClecked() {
    if (_Service && !mClosed) StartRoutine(LogIn());
}

Routine TapTapLoginPanel::LogIn() {
    Status("正在登录…");
    auto token = _Service->Login();
    while (!token->Done()) co_await NextFrame{};
    if (!token->Succeeded()) {
        ReportFailure(token->Error());
        co_return;
    }
    Log::Info("TapTap 登录成功 accessToken: ");
    auto profile = _Service->FetchProfile();
    while (!profile->Done()) co_await NextFrame{};
    if (!profile->Succeeded()) {
        ReportFailure(profile->Error());
        co_return;
    }
    Log::Info("TapTap 登录成功 profile: " + profile->Value().json);
    Status("正在进行防沉迷认证…");
    // The routine ends here with the screen still open; closing is left to OnAntiAddiction.
    _Service->StartCompliance(profile->Value().unionId);
}

void TapTapLoginPanel::ReportFailure(const std::optional<StoreError>& error) {
    // A failure without details gets the general retry text, and there is no code to log.
    if (!error) {
        Status("登录失败，请重试");
        return;
    }
    Log::Info(fmt::format("encounter exception:{0} message:{1}", error->code, error->message));
    // A cancel is the player's choice at whichever step the store asked them.
    if (error->code == StoreError::kCancelled) {
        Log::Info("登录取消");
        Status("登录已取消，请重新登录");
    } else {
        Status(fmt::format("登录失败（错误码 {0}），\n请重试", error->code));
    }
}

void TapTapLoginPanel::OnAntiAddiction(int32_t code, const std::string& errorMsg) {
    if (code == StoreAccountService::kCompliancePassed) Close();
    else Status(fmt::format("防沉迷认证未通过（{0}）：\n{1}", code, errorMsg));
    Log::Info(fmt::format("code: {0} error Message: {1}", code, errorMsg));
}

void TapTapLoginPanel::Status(std::string text) {
    if (_StatusText) _StatusText->text = std::move(text);
}

void TapTapLoginPanel::Close() {
    // Both Prepare and the compliance callback can end here, so the flag keeps the node from being
    // destroyed twice. It also stops later button clicks from starting a login.
    if (mClosed) return;
    mClosed = true;
    mAlive.reset();
    if (Scene* scene = GetScene()) scene->Destroy(GetNode());
}
