// The route question's text.
#include "question/PathQuestion.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "question/ChosenForm.h"

namespace Model::Question {

// Holds the route question's wording and turns lists of routes into the chosen-answer form.
// RightChosen and ReadChosen both end in ChosenForm::SortedRoutes, so the same set of routes gives
// equal JSON whatever its order or repeats. RemoveDuplicate and IsListInclude work on the route
// structs instead and leave order alone.
const TextTable PathQuestion::DicWithText{
    {"AnimalPath", "选择动物行走的<color=#ffa500ff>路线</color>"},
};

PathQuestion::PathQuestion(std::vector<OnePath> pathList)
    : PathList(std::move(pathList)), DicKey("AnimalPath") {}

namespace {
bool Contains(const std::vector<PathQuestion::OnePath>& list, const PathQuestion::OnePath& path) {
    return std::find(list.begin(), list.end(), path) != list.end();
}
}  // namespace

std::vector<PathQuestion::OnePath> PathQuestion::RemoveDuplicate(const std::vector<OnePath>& list) {
    std::vector<OnePath> result;
    for (const OnePath& path : list)
        if (!Contains(result, path)) result.push_back(path);
    return result;
}

nlohmann::json PathQuestion::ChosenOf(const std::vector<OnePath>& routes) {
    nlohmann::json list = nlohmann::json::array();
    // The braces make a [start, end] pair because `list` is already an array; on a JSON object the
    // same call would add a member.
    for (const OnePath& route : routes) list.push_back({route.BeginId, route.EndId});
    return {{"routes", ChosenForm::SortedRoutes(list)}};
}

nlohmann::json PathQuestion::RightChosen() const { return ChosenOf(PathList); }

std::optional<nlohmann::json> PathQuestion::ReadChosen(KindId kind, const nlohmann::json& sent, std::string& error) {
    const nlohmann::json* v = ChosenForm::Only(kind, sent, "routes", error);
    if (!v) return std::nullopt;
    // The size is tested before r[0] and r[1] are read, since indexing a const array past its end
    // is undefined. The limit counts repeats, which are dropped only afterwards.
    if (!v->is_array() || v->size() > ChosenForm::kMaxItems || !std::all_of(v->begin(), v->end(), [](const nlohmann::json& r) {
            return r.is_array() && r.size() == 2 && ChosenForm::IsPointName(r[0]) && ChosenForm::IsPointName(r[1]);
        })) {
        error = "\"routes\" is a list of at most 20 [start, end] pairs of point names";
        return std::nullopt;
    }
    return nlohmann::json{{"routes", ChosenForm::SortedRoutes(*v)}};
}

// Both directions are needed: {A} lies within {A, B} but is not equal to it. Repeats do not count,
// so {A, A} equals {A}.
bool PathQuestion::IsListInclude(const std::vector<OnePath>& listA, const std::vector<OnePath>& listB) {
    for (const OnePath& path : listA)
        if (!Contains(listB, path)) return false;
    for (const OnePath& path : listB)
        if (!Contains(listA, path)) return false;
    return true;
}

}  // namespace Model::Question
