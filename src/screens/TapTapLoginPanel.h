// The store login screen. It is not pushed on the panel stack: it sits in the
// scene over the menu from the start, when the store login is switched on, and
// removes its own object when it closes. At start it prepares the login and
// compliance services and asks whether an account is logged in already (then
// it closes at once); otherwise it waits for its login button, logs in,
// fetches the profile and starts the compliance check, and closes when the
// check reports its go-ahead code 500. The token is never written anywhere.
// A status line tells the player what is going on.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "panels/BasePanel.h"
#include "platform/core/Routine.h"
#include "platform/core/StoreAccountService.h"  // for StoreError

class Button;
class Text;

class TapTapLoginPanel : public EasyUIManager::BasePanel {
public:
    // The app's client identifier with the store, also the compliance game identifier.
    std::string your_client_id;
    Button* _LoginBtn = nullptr;
    Text* _StatusText = nullptr;
    // The service, set by whoever places the screen; none leaves it waiting.
    StoreAccountService* _Service = nullptr;

    static const char* PanelName() { return "TapTapLoginPanel"; }

    void Start() override;
    void LoginInit();
    void AntiAddictionInit();
    void OnLoginBtnClecked();
    void OnAntiAddiction(int32_t code, const std::string& errorMsg);

private:
    Routine Prepare();
    Routine LogIn();
    // A failed login or profile step: logged, and the player told; a cancel says so.
    void ReportFailure(const std::optional<StoreError>& error);
    void Status(std::string text);
    void Close();

    // Lets the compliance callback tell whether the screen is still there.
    std::shared_ptr<int> mAlive = std::make_shared<int>(0);
    bool mClosed = false;
};
