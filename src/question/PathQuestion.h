// The route question: the start and end point of every animal of the play, in
// order of entry, repeated routes included.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "question/QuestionBase.h"

namespace Model::Question {

class PathQuestion : public QuestionBase {
public:
    struct OnePath {
        std::string BeginId;
        std::string EndId;
        bool operator==(const OnePath& other) const { return BeginId == other.BeginId && EndId == other.EndId; }
    };

    static const TextTable DicWithText;

    // Takes over the given list.
    explicit PathQuestion(std::vector<OnePath> pathList);

    std::vector<OnePath> PathList;
    std::string DicKey;

    std::string_view TypeName() const override { return "Path"; }
    // The routes a right option shows: PathList without repeats.
    std::vector<OnePath> RightRoutes() const { return RemoveDuplicate(PathList); }
    // A set of routes as a player chose it: {"routes": [["B1", "E2"]]}, sorted,
    // repeats dropped.
    static nlohmann::json ChosenOf(const std::vector<OnePath>& routes);
    nlohmann::json RightChosen() const override;
    // A sent set of routes in that form; none, with `error`, when it is not one.
    static std::optional<nlohmann::json> ReadChosen(KindId kind, const nlohmann::json& sent, std::string& error);

    // The routes without repeats; the first of each keeps its place.
    static std::vector<OnePath> RemoveDuplicate(const std::vector<OnePath>& list);
    // Set equality.
    static bool IsListInclude(const std::vector<OnePath>& listA, const std::vector<OnePath>& listB);
};

}  // namespace Model::Question
