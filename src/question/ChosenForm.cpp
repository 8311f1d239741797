// Reading and canonicalising the chosen-answer form.
#include "question/ChosenForm.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

#include "model/EAnimalType.h"

using nlohmann::json;

namespace Model::Question {

// Checks a sent answer and rebuilds it from the checked value instead of passing the sent object
// on. The readers first call Only, which refuses extra or missing members, then test the value; on
// failure they fill `error` and return nothing. The pointer from Only points into `sent`, so it
// must not outlive it.
const json* ChosenForm::Only(KindId kind, const json& sent, std::string_view field, std::string& error) {
    if (!sent.is_object() || sent.size() != 1 || !sent.contains(field)) {
        error = fmt::format("a {} answer is an object with only \"{}\"", kind.Stored(), field);
        return nullptr;
    }
    return &sent.at(field);
}

bool ChosenForm::IsPointName(const json& v) {
    if (!v.is_string()) return false;
    const auto& s = v.get_ref<const std::string&>();
    // The limit counts bytes. The cast is needed because isalnum is undefined for negative char
    // values.
    return !s.empty() && s.size() <= kMaxPointName &&
           std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

bool ChosenForm::IsAnimalName(const json& v, bool noneAllowed) {
    return v.is_string() && Model::Animal::ParseAnimalType(v.get_ref<const std::string&>()) &&
           (noneAllowed || v != "None");
}

// Sorting must come first, as unique drops only neighbouring repeats: [B,C], [A,C], [B,C] becomes
// [A,C], [B,C].
json ChosenForm::SortedRoutes(json routes) {
    std::sort(routes.begin(), routes.end());
    routes.erase(std::unique(routes.begin(), routes.end()), routes.end());
    return routes;
}

std::optional<json> ChosenForm::ReadCount(KindId kind, const json& sent, std::string& error) {
    const json* v = Only(kind, sent, "count", error);
    if (!v) return std::nullopt;
    // The type is tested first because get throws on a string or a list. A 3.0 is refused too,
    // being stored as a floating-point number.
    if (!v->is_number_integer() || v->get<int64_t>() < 0 || v->get<int64_t>() > kMaxCount) {
        error = fmt::format("\"count\" is a whole number from 0 to {}", kMaxCount);
        return std::nullopt;
    }
    return json{{"count", v->get<int64_t>()}};
}

std::optional<json> ChosenForm::ReadPick(KindId kind, const json& sent, std::string& error) {
    const json* v = Only(kind, sent, "pick", error);
    if (!v) return std::nullopt;
    // Tests the form only; whether the value is among the question's options is not checked here.
    if (!IsPointName(*v)) {
        error = "\"pick\" is the value of the picked option, letters and digits";
        return std::nullopt;
    }
    return json{{"pick", *v}};
}

}  // namespace Model::Question
