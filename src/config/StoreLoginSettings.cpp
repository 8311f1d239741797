// Reading and checking the store login settings.
#include "config/StoreLoginSettings.h"

#include <nlohmann/json.hpp>

#include "config/JsonFields.h"
#include "platform/core/StandInStoreAccountService.h"

bool StoreLoginSettings::IsValidClientId(std::string_view id) {
    if (id.size() != 18) return false;
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

std::string StoreLoginSettings::Problem() const {
    if (!IsValidClientId(ClientId))
        return "the client identifier \"" + ClientId + "\" is not 18 lowercase letters and digits";
    if (!StandInStoreAccountService::ParseOutcome(StandIn))
        return "the stand-in outcome \"" + StandIn + "\" is not one of " +
               StandInStoreAccountService::OutcomeNames();
    return "";
}

bool StoreLoginSettings::Load(const std::string& path, StoreLoginSettings& out, std::string& error) {
    out = StoreLoginSettings{};
    nlohmann::json j;
    if (!JsonFields::ReadObjectFile(path, path, j, error)) return false;
    if (j.is_null()) return true;
    StoreLoginSettings s;
    // Takes the type test as a pointer to a json member function, so one lambda serves both bool
    // and string fields. An absent member keeps its default and counts as success.
    auto member = [&](const char* name, auto& field, bool (nlohmann::json::*is)() const noexcept) {
        auto it = j.find(name);
        if (it == j.end()) return true;
        if (!((*it).*is)()) {
            error = path + ": " + name + " has the wrong type";
            return false;
        }
        it->get_to(field);
        return true;
    };
    // The first member of a wrong type ends the chain, so error names just that one.
    if (!member("Enabled", s.Enabled, &nlohmann::json::is_boolean) ||
        !member("ClientId", s.ClientId, &nlohmann::json::is_string) ||
        !member("StandIn", s.StandIn, &nlohmann::json::is_string))
        return false;
    // Values matter only when the login is on: a file with Enabled false and an empty ClientId
    // loads without error, though a wrong type is still refused.
    if (s.Enabled) {
        if (const std::string problem = s.Problem(); !problem.empty()) {
            error = path + ": " + problem;
            return false;
        }
    }
    out = s;
    return true;
}
