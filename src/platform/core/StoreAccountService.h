// The store account service the game may log in with, and its play-time
// compliance check: the operations the login screen calls and the results it
// relies on. Every result arrives on the main thread, in a later frame: a call
// returns a StoreCall that a routine waits on, and the compliance callback is
// called from the frame loop. A real store's SDK adapter posts its results to
// the main thread; StandInStoreAccountService is the game's own stand-in.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

// An error of the store's kind: a code and a message. 80002 is the store's
// code for a login the player cancelled.
struct StoreError {
    static constexpr int32_t kCancelled = 80002;
    int32_t code = 0;
    std::string message;
};

// An access token. It is a secret: it has no text form, so it cannot be
// formatted into a log line or a label by accident.
class StoreAccessToken {
public:
    StoreAccessToken() = default;
    explicit StoreAccessToken(std::string value) : mValue(std::move(value)) {}
    bool Empty() const { return mValue.empty(); }
    // For the code that hands it on to the store's own calls, never for output.
    const std::string& SecretValue() const { return mValue; }

private:
    std::string mValue;
};

struct StoreProfile {
    std::string name;
    std::string unionId;
    std::string json;  // the whole profile, as the store renders it
};

// The pending result of one asynchronous call: done once it holds a value, a
// store error or an error of another kind (which carries no code to show).
template <class T>
class StoreCall {
public:
    bool Done() const { return mDone; }
    bool Succeeded() const { return mValue.has_value(); }
    const T& Value() const { return *mValue; }
    // Set when the call failed with an error of the store's kind.
    const std::optional<StoreError>& Error() const { return mError; }

    void Resolve(T value) { Finish([&] { mValue = std::move(value); }); }
    void Reject(StoreError error) { Finish([&] { mError = std::move(error); }); }
    void RejectOther() { Finish([] {}); }

private:
    template <class F>
    void Finish(F set) {
        if (mDone) return;
        set();
        mDone = true;
    }
    bool mDone = false;
    std::optional<T> mValue;
    std::optional<StoreError> mError;
};
template <class T>
using StoreCallPtr = std::shared_ptr<StoreCall<T>>;

class StoreAccountService {
public:
    struct ComplianceConfig {
        std::string gameIdentifier;
        bool showSwitchAccount = false;
        // TapTap login and region are left at the service's defaults.
    };
    using ComplianceCallback = std::function<void(int32_t code, const std::string& message)>;
    // The compliance check's go-ahead code.
    static constexpr int32_t kCompliancePassed = 500;

    virtual ~StoreAccountService() = default;

    virtual void InitLogin(const std::string& clientId) = 0;
    virtual void InitCompliance(const ComplianceConfig& config, ComplianceCallback callback) = 0;
    virtual void SetComplianceGameIdentifier(const std::string& gameIdentifier) = 0;
    // Succeeds when an account is logged in; fails with an error when none is.
    virtual StoreCallPtr<StoreAccessToken> GetCurrentToken() = 0;
    // Interactive: the player logs in or cancels.
    virtual StoreCallPtr<StoreAccessToken> Login() = 0;
    virtual StoreCallPtr<StoreProfile> FetchProfile() = 0;
    // The compliance callback is called with the outcome.
    virtual void StartCompliance(const std::string& unionId) = 0;
};
