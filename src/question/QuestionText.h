// Filling a question's wording: "{i}" in the text stands for the i-th value.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Model::Question {

// `text` with each "{i}" replaced by args[i], in one pass, so that a value
// holding braces is never filled in again; a "{i}" past the values is kept.
std::string FillText(std::string_view text, std::initializer_list<std::string_view> args);

}  // namespace Model::Question
