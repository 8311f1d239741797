// Reading and canonicalising chosen answers.
#include "server/ChosenAnswer.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

#include "model/EAnimalType.h"
#include "question/PathQuestion.h"
#include "question/SequenceQuestion.h"
#include "question/StatQuestion.h"
#include "question/WhoGetFoodQuestion.h"

using nlohmann::json;
namespace Q = Model::Question;

namespace {
// Brings answers into one JSON form, so that equal answers give equal JSON. RightOf writes it from
// a question the game has built, Read from what a client sent, after checking it. Both pass routes
// through this function, so their order and repeats carry no meaning: [[B,C],[A,B],[B,C]] becomes
// [[A,B],[B,C]]. Sorting has to come first, as std::unique removes only neighbours.
json SortedRoutes(json routes) {
    std::sort(routes.begin(), routes.end());
    routes.erase(std::unique(routes.begin(), routes.end()), routes.end());
    return routes;
}

bool IsPointName(const json& v) {
    if (!v.is_string()) return false;
    const auto& s = v.get_ref<const std::string&>();
    // The cast matters: std::isalnum is undefined for negative values other than EOF, and bytes
    // from 0x80 up are negative where char is signed.
    return !s.empty() && s.size() <= ChosenAnswer::kMaxPointName &&
           std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}
}  // namespace

json ChosenAnswer::RightOf(const Q::QuestionBase& question) {
    // QuestionType has to match the object's real class, as static_cast does not check it. A type
    // without a case gives JSON null.
    switch (question.QuestionType) {
        case Q::EQuestionType::Stat:
            return {{"count", static_cast<const Q::StatQuestion&>(question).Cnt}};
        case Q::EQuestionType::Sequence: {
            json order = json::array();
            // A null animal keeps its place in the order, under the name of None.
            for (const auto& animal : static_cast<const Q::SequenceQuestion&>(question).AnimaList)
                order.push_back(std::string(Model::Animal::ToString(animal ? animal->Type : Model::Animal::EAnimalType::None)));
            return {{"order", order}};
        }
        case Q::EQuestionType::Path: {
            json routes = json::array();
            for (const auto& path : static_cast<const Q::PathQuestion&>(question).PathList)
                routes.push_back({path.BeginId, path.EndId});
            return {{"routes", SortedRoutes(routes)}};
        }
        case Q::EQuestionType::WhoGetFood:
            return {{"animal", std::string(Model::Animal::ToString(
                                   static_cast<const Q::WhoGetFoodQuestion&>(question).RightAnswer()))}};
    }
    return nullptr;
}

std::optional<json> ChosenAnswer::Read(EAnswerKind kind, const json& sent, std::string& error) {
    const char* field = kind == EAnswerKind::Sequence ? "order"
                        : kind == EAnswerKind::Path   ? "routes"
                        : kind == EAnswerKind::WhoGetFood ? "animal"
                                                          : "count";
    // Exactly one field is allowed, so an extra one is refused too. Each path that returns nothing
    // sets error first.
    if (!sent.is_object() || sent.size() != 1 || !sent.contains(field)) {
        error = fmt::format("a {} answer is an object with only \"{}\"", InfoOf(kind).id, field);
        return std::nullopt;
    }
    const json& v = sent.at(field);
    switch (kind) {
        case EAnswerKind::Stat:
        case EAnswerKind::StatStartWithFood:
            // The type test comes first: 3.0 and "3" are refused before get runs. An integer too
            // big for int64_t, such as 18446744073709551615, converts to -1 and fails the lower
            // bound.
            if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > kMaxCount) {
                error = fmt::format("\"count\" is a whole number from 0 to {}", kMaxCount);
                return std::nullopt;
            }
            return json{{"count", v.get<int64_t>()}};
        case EAnswerKind::Sequence:
            // Order and repeats are kept, unlike those of routes. An empty list passes, because
            // std::all_of is true for it.
            if (!v.is_array() || v.size() > kMaxItems ||
                !std::all_of(v.begin(), v.end(), [](const json& a) {
                    return a.is_string() && Model::Animal::ParseAnimalType(a.get_ref<const std::string&>()) &&
                           a != "None";
                })) {
                error = "\"order\" is a list of at most 20 animal kinds (\"Dog\", \"Panda\", \"Rabbit\")";
                return std::nullopt;
            }
            return json{{"order", v}};
        case EAnswerKind::Path:
            if (!v.is_array() || v.size() > kMaxItems ||
                !std::all_of(v.begin(), v.end(), [](const json& r) {
                    return r.is_array() && r.size() == 2 && IsPointName(r[0]) && IsPointName(r[1]);
                })) {
                error = "\"routes\" is a list of at most 20 [start, end] pairs of point names";
                return std::nullopt;
            }
            // The limit of 20 counted the pairs as sent, before repeats are removed here.
            return json{{"routes", SortedRoutes(v)}};
        case EAnswerKind::WhoGetFood:
            if (!v.is_string() || !Model::Animal::ParseAnimalType(v.get_ref<const std::string&>())) {
                error = "\"animal\" is \"Dog\", \"Panda\", \"Rabbit\" or \"None\"";
                return std::nullopt;
            }
            return json{{"animal", v}};
    }
    error = "unknown kind";
    return std::nullopt;
}
