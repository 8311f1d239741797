// The stand-in's outcomes, delivered from the frame loop.
#include "platform/core/StandInStoreAccountService.h"

#include <cmath>

#include "platform/core/Clock.h"

namespace {
// Plays out one chosen outcome without a real store. Each call is noted in mCalls; those that have
// a result also queue a closure through Later, and Update runs it once the game clock reaches its
// due time. The closures share mLoggedIn, which a successful Login sets and the token and profile
// requests read, so the order of deliveries decides what they report.
constexpr const char* kUnionId = "standin-union-0001";
}

std::optional<StandInStoreAccountService::Outcome> StandInStoreAccountService::ParseOutcome(std::string_view name) {
    if (name == "logged-in") return Outcome::LoggedIn;
    if (name == "pass") return Outcome::Pass;
    if (name == "cancel") return Outcome::Cancel;
    if (name == "error") return Outcome::Error;
    if (name == "limit") return Outcome::Limit;
    if (name == "profile-cancel") return Outcome::ProfileCancel;
    return std::nullopt;
}

void StandInStoreAccountService::Later(std::function<void()> deliver) {
    // The delay is read at the time of the call: 0.5 seconds makes the result due 500000
    // microseconds from now, and changing delaySeconds later leaves queued results as they are.
    const int64_t due = Clock::Main().NowMicros() + static_cast<int64_t>(std::llround(delaySeconds * 1e6));
    mPending.push_back({due, std::move(deliver)});
}

void StandInStoreAccountService::Update() {
    const int64_t now = Clock::Main().NowMicros();
    // Deliveries may make new calls; those wait for a later frame.
    std::vector<Pending> due;
    // Due entries are moved out before any of them runs, because a delivery may call Later and
    // grow mPending, which would invalidate the iterator. Results that fall due together keep
    // their call order.
    for (auto it = mPending.begin(); it != mPending.end();) {
        if (it->dueMicros <= now) {
            due.push_back(std::move(*it));
            it = mPending.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : due) p.deliver();
}

void StandInStoreAccountService::InitLogin(const std::string& clientId) { mCalls.push_back("InitLogin " + clientId); }

void StandInStoreAccountService::InitCompliance(const ComplianceConfig& config, ComplianceCallback callback) {
    mCalls.push_back("InitCompliance " + config.gameIdentifier +
                     (config.showSwitchAccount ? " switch-account" : " no-switch-account"));
    mCompliance = std::move(callback);
}

void StandInStoreAccountService::SetComplianceGameIdentifier(const std::string& gameIdentifier) {
    mCalls.push_back("SetComplianceGameIdentifier " + gameIdentifier);
}

StoreCallPtr<StoreAccessToken> StandInStoreAccountService::GetCurrentToken() {
    mCalls.push_back("GetCurrentToken");
    auto call = std::make_shared<StoreCall<StoreAccessToken>>();
    // The login state is checked at delivery, not at the call, so a Login delivered in between
    // counts. The closure shares ownership of the call, which therefore outlives a caller that
    // drops its pointer.
    Later([this, call] {
        if (mLoggedIn) call->Resolve(StoreAccessToken("standin-token-kept-secret"));
        else call->Reject({kNotLoggedInCode, "当前没有登录的账号"});
    });
    return call;
}

StoreCallPtr<StoreAccessToken> StandInStoreAccountService::Login() {
    mCalls.push_back("Login");
    auto call = std::make_shared<StoreCall<StoreAccessToken>>();
    Later([this, call] {
        switch (mOutcome) {
            case Outcome::Cancel: call->Reject({StoreError::kCancelled, "用户取消了登录"}); return;
            case Outcome::Error: call->Reject({kNetworkErrorCode, "网络不可用"}); return;
            // Pass, Limit, LoggedIn and ProfileCancel all log in here; they differ only in later
            // steps.
            default:
                mLoggedIn = true;
                call->Resolve(StoreAccessToken("standin-token-kept-secret"));
        }
    });
    return call;
}

StoreCallPtr<StoreProfile> StandInStoreAccountService::FetchProfile() {
    mCalls.push_back("FetchProfile");
    auto call = std::make_shared<StoreCall<StoreProfile>>();
    Later([this, call] {
        // This check comes first, so even the ProfileCancel outcome reports a missing login until
        // Login has been delivered.
        if (!mLoggedIn) {
            call->Reject({kNotLoggedInCode, "当前没有登录的账号"});
            return;
        }
        if (mOutcome == Outcome::ProfileCancel) {
            call->Reject({StoreError::kCancelled, "用户取消了授权"});
            return;
        }
        call->Resolve({"体验玩家", kUnionId,
                       std::string(R"({"name":"体验玩家","unionid":")") + kUnionId + R"(","openid":"standin-open-0001"})"});
    });
    return call;
}

void StandInStoreAccountService::StartCompliance(const std::string& unionId) {
    mCalls.push_back("StartCompliance " + unionId);
    Later([this] {
        // The callback is looked up at delivery, so InitCompliance may still come after this call
        // but before the result is due. With none set, the result is dropped.
        if (!mCompliance) return;
        if (mOutcome == Outcome::Limit) mCompliance(kPlayTimeUsedUpCode, "今日游戏时长已用完");
        else mCompliance(kCompliancePassed, "认证通过");
    });
}
