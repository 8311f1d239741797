// The store login settings, read from the assets folder's
// "settings/store_login.json" and overridable on the command line: whether the
// login screen is shown at start, the app's client identifier with the store
// (18 lowercase letters and digits; also the compliance game identifier), and
// which outcome the stand-in store service plays (see
// StandInStoreAccountService). A missing file leaves the login off.
#pragma once

#include <string>
#include <string_view>

struct StoreLoginSettings {
    static constexpr const char* kFile = "settings/store_login.json";

    bool Enabled = false;
    std::string ClientId;
    std::string StandIn = "pass";

    // False with `error` when the file is there but wrong; `out` is then left off.
    static bool Load(const std::string& path, StoreLoginSettings& out, std::string& error);
    static bool IsValidClientId(std::string_view id);
    // Empty when the settings can be used, else what is wrong with them.
    std::string Problem() const;
};
