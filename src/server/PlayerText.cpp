// Checking nicknames, reading and making group codes.
#include "server/PlayerText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <vector>

#include "server/Secrets.h"

std::string PlayerText::NicknameProblem(std::string_view nickname) {
    // The leading :: is needed: inside the class, the plain name means this method and hides the
    // enum.
    switch (Nickname::Check(nickname)) {
        case ::NicknameProblem::None: return "";
        case ::NicknameProblem::Empty: return "the nickname is empty";
        case ::NicknameProblem::NotUtf8: return "the nickname is not valid UTF-8";
        case ::NicknameProblem::Unprintable: return "the nickname holds a character that cannot be shown";
        case ::NicknameProblem::TooLong: return "the nickname is longer than 12 characters";
        case ::NicknameProblem::EdgeSpace: return "the nickname starts or ends with a space";
        case ::NicknameProblem::Link: return "the nickname looks like a link";
    }
    // Reached only by a value without a case above, so a new problem still gets refused with some
    // text.
    return "the nickname cannot be used";
}

std::optional<std::string> PlayerText::NormalCode(std::string_view typed) { return GroupCode::Normal(typed); }

std::string PlayerText::NewCode() {
    std::string code;
    // One byte for each letter, drawn together.
    const std::vector<uint8_t> bytes = Secrets::RandomBytes(kCodeLength);
    for (size_t i = 0; i < kCodeLength; ++i) {
        const std::string_view set = GroupCode::LettersAt(i);
        // For example, byte 200 with a set of 15 letters gives index 5, the sixth letter.
        code += set[bytes[i] % set.size()];  // the bias of 256 over 15 or 5 is of no use to a guesser
    }
    // Nothing here checks that the code is free; RankStore::CreateGroup draws again when its
    // insert meets an existing one.
    return code;
}
