// Reading and canonicalising chosen answers.
#include "content/ChosenAnswer.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

#include "config/PathQuestionCfg.h"
#include "content/QuestionKind.h"
#include "config/SequenceQuestionCfg.h"
#include "config/StatQuestionCfg.h"
#include "config/StatStartWithFoodQuestionCfg.h"
#include "config/WhoGetFoodQuestionCfg.h"
#include "model/EAnimalType.h"
#include "question/PathQuestion.h"
#include "question/PictureChoiceQuestion.h"
#include "question/SequenceQuestion.h"
#include "question/StatQuestion.h"
#include "question/WhoGetFoodQuestion.h"

using nlohmann::json;
namespace Q = Model::Question;

namespace {
json SortedRoutes(json routes) {
    std::sort(routes.begin(), routes.end());
    routes.erase(std::unique(routes.begin(), routes.end()), routes.end());
    return routes;
}

bool IsPointName(const json& v) {
    if (!v.is_string()) return false;
    const auto& s = v.get_ref<const std::string&>();
    return !s.empty() && s.size() <= ChosenAnswer::kMaxPointName &&
           std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}
}  // namespace

json ChosenAnswer::RightOf(const Q::QuestionBase& question) {
    if (const auto* stat = dynamic_cast<const Q::StatQuestion*>(&question)) return {{"count", stat->Cnt}};
    if (const auto* sequence = dynamic_cast<const Q::SequenceQuestion*>(&question)) {
        json order = json::array();
        for (const auto& animal : sequence->AnimaList)
            order.push_back(std::string(Model::Animal::ToString(animal ? animal->Type : Model::Animal::EAnimalType::None)));
        return {{"order", order}};
    }
    if (const auto* path = dynamic_cast<const Q::PathQuestion*>(&question)) {
        json routes = json::array();
        for (const auto& route : path->PathList) routes.push_back({route.BeginId, route.EndId});
        return {{"routes", SortedRoutes(routes)}};
    }
    if (const auto* food = dynamic_cast<const Q::WhoGetFoodQuestion*>(&question))
        return {{"animal", std::string(Model::Animal::ToString(food->RightAnswer()))}};
    if (const auto* pick = dynamic_cast<const Q::PictureChoiceQuestion*>(&question))
        return {{"pick", pick->RightValue()}};
    return nullptr;
}

std::optional<json> ChosenAnswer::Read(KindId kind, const json& sent, std::string& error) {
    const bool count = kind == StatQuestionCfg::kKind || kind == StatStartWithFoodQuestionCfg::kKind;
    const QuestionKind* row = QuestionKinds::Find(kind);
    // Another picture-choice kind is answered by the value of the picked option.
    const bool pick = row && row->PictureChoice && kind != WhoGetFoodQuestionCfg::kKind;
    const char* field = kind == SequenceQuestionCfg::kKind     ? "order"
                        : kind == PathQuestionCfg::kKind       ? "routes"
                        : kind == WhoGetFoodQuestionCfg::kKind ? "animal"
                        : pick                                 ? "pick"
                                                               : "count";
    if (!sent.is_object() || sent.size() != 1 || !sent.contains(field)) {
        error = fmt::format("a {} answer is an object with only \"{}\"", kind.Stored(), field);
        return std::nullopt;
    }
    const json& v = sent.at(field);
    if (count) {
        if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > kMaxCount) {
            error = fmt::format("\"count\" is a whole number from 0 to {}", kMaxCount);
            return std::nullopt;
        }
        return json{{"count", v.get<int64_t>()}};
    }
    if (kind == SequenceQuestionCfg::kKind) {
        if (!v.is_array() || v.size() > kMaxItems || !std::all_of(v.begin(), v.end(), [](const json& a) {
                return a.is_string() && Model::Animal::ParseAnimalType(a.get_ref<const std::string&>()) && a != "None";
            })) {
            error = "\"order\" is a list of at most 20 animal kinds (\"Dog\", \"Panda\", \"Rabbit\")";
            return std::nullopt;
        }
        return json{{"order", v}};
    }
    if (kind == PathQuestionCfg::kKind) {
        if (!v.is_array() || v.size() > kMaxItems || !std::all_of(v.begin(), v.end(), [](const json& r) {
                return r.is_array() && r.size() == 2 && IsPointName(r[0]) && IsPointName(r[1]);
            })) {
            error = "\"routes\" is a list of at most 20 [start, end] pairs of point names";
            return std::nullopt;
        }
        return json{{"routes", SortedRoutes(v)}};
    }
    if (kind == WhoGetFoodQuestionCfg::kKind) {
        if (!v.is_string() || !Model::Animal::ParseAnimalType(v.get_ref<const std::string&>())) {
            error = "\"animal\" is \"Dog\", \"Panda\", \"Rabbit\" or \"None\"";
            return std::nullopt;
        }
        return json{{"animal", v}};
    }
    if (pick) {
        if (!v.is_string() || !IsPointName(v)) {
            error = "\"pick\" is the value of the picked option, letters and digits";
            return std::nullopt;
        }
        return json{{"pick", v}};
    }
    error = "unknown kind";
    return std::nullopt;
}
