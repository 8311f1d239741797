// The picture-choice question's default log line and the right caption.
#include "question/PictureChoiceQuestion.h"

#include <nlohmann/json.hpp>

namespace Model::Question {

// Builds the log line, the answer form and the right caption from what a concrete question
// supplies through Options and RightValue. Nothing is cached, so each call asks the question
// again.
std::string PictureChoiceQuestion::OptionsLine() const {
    std::string line = "options:";
    const auto options = Options();
    // Two options with the values Dog and Panda give "options:Dog,Panda".
    for (size_t i = 0; i < options.size(); ++i) line += (i ? "," : "") + options[i].Value;
    return line;
}

nlohmann::json PictureChoiceQuestion::ChosenOf(std::string_view value) const { return {{"pick", value}}; }

nlohmann::json PictureChoiceQuestion::RightChosen() const { return ChosenOf(RightValue()); }

std::string PictureChoiceQuestion::RightCaption() const {
    const std::string right = RightValue();
    // Matches by value, and the first match wins.
    for (const PictureOption& option : Options())
        if (option.Value == right) return option.Caption;
    return {};
}

}  // namespace Model::Question
