// The game's own stand-in for the store account and compliance service, for
// trying the login screen out and for tests. Its behaviour is one of six
// outcomes, chosen by a setting:
//   logged-in  an account is logged in already
//   pass       nobody is logged in; login succeeds, then compliance reports 500
//   cancel     nobody is logged in; the player cancels the login (80002)
//   profile-cancel  nobody is logged in; login succeeds, then the player
//              cancels when the store asks to share the profile (80002)
//   error      nobody is logged in; login fails with another store error
//   limit      nobody is logged in; login succeeds, compliance reports 1030
//              (today's play time is used up)
// Each result arrives `delaySeconds` of game time after the call, from this
// component's Update on the main thread. It keeps a list of the calls made
// (never a token) so tests can see what the screen asked for.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/StoreAccountService.h"

class StandInStoreAccountService : public Component, public StoreAccountService {
public:
    enum class Outcome { LoggedIn, Pass, Cancel, Error, Limit, ProfileCancel };
    static constexpr int32_t kNotLoggedInCode = 80001;
    static constexpr int32_t kNetworkErrorCode = 80100;
    static constexpr int32_t kPlayTimeUsedUpCode = 1030;

    explicit StandInStoreAccountService(Outcome outcome) : mOutcome(outcome), mLoggedIn(outcome == Outcome::LoggedIn) {}

    static std::optional<Outcome> ParseOutcome(std::string_view name);
    static const char* OutcomeNames() { return "logged-in, pass, cancel, profile-cancel, error or limit"; }

    float delaySeconds = 0.5f;
    const std::vector<std::string>& Calls() const { return mCalls; }

    void InitLogin(const std::string& clientId) override;
    void InitCompliance(const ComplianceConfig& config, ComplianceCallback callback) override;
    void SetComplianceGameIdentifier(const std::string& gameIdentifier) override;
    StoreCallPtr<StoreAccessToken> GetCurrentToken() override;
    StoreCallPtr<StoreAccessToken> Login() override;
    StoreCallPtr<StoreProfile> FetchProfile() override;
    void StartCompliance(const std::string& unionId) override;

    void Update() override;

private:
    void Later(std::function<void()> deliver);

    struct Pending {
        int64_t dueMicros;
        std::function<void()> deliver;
    };
    Outcome mOutcome;
    bool mLoggedIn;
    ComplianceCallback mCompliance;
    std::vector<Pending> mPending;
    std::vector<std::string> mCalls;
};
