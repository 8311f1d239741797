// One pass over the wording.
#include "question/QuestionText.h"

namespace Model::Question {

// Copies the wording from left to right, swaps in a value where a placeholder's number has one in
// args, and passes all other text through unchanged.
std::string FillText(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t close = text[i] == '{' ? text.find('}', i + 1) : std::string_view::npos;
        // One to three characters may stand between the braces, so index cannot pass 999; "{}" and
        // "{1000}" are copied as plain text.
        if (close != std::string_view::npos && close > i + 1 && close - i <= 4) {
            size_t index = 0;
            bool digits = true;
            for (size_t k = i + 1; k < close && digits; ++k) {
                digits = text[k] >= '0' && text[k] <= '9';
                index = index * 10 + static_cast<size_t>(text[k] - '0');
            }
            if (digits && index < args.size()) {
                result += *(args.begin() + index);
                // The loop's own ++i then steps past the closing brace.
                i = close;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

}  // namespace Model::Question
