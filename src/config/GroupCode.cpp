// Checking a typed group code.
#include "config/GroupCode.h"

std::optional<std::string> GroupCode::Normal(std::string_view typed) {
    if (typed.size() != kLength) return std::nullopt;
    std::string code;
    for (size_t i = 0; i < typed.size(); ++i) {
        char c = typed[i];
        // The allowed letters are capitals, so the case is changed before the lookup: "kamuro"
        // gives "KAMURO", while "akmuro" fails at place 0, a consonant's place.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (LettersAt(i).find(c) == std::string_view::npos) return std::nullopt;
        code += c;
    }
    return code;
}
