// Fuzz target: the stored progress record. Whatever the text, parsing ends; a
// record it accepts serialises to text that parses back to the same record, and
// that text is exactly what a save of that record writes again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "flow/GameDataJson.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> skipped;
    const auto record = GameDataJson::Parse(text, &skipped);
    if (!record) return 0;
    const std::string saved = GameDataJson::Serialize(*record);
    const auto again = GameDataJson::Parse(saved);
    fuzz::Check(again.has_value(), "a saved record does not parse:", saved);
    fuzz::Check(*again == *record, "a record changes on a round trip:", saved);
    fuzz::Check(GameDataJson::Serialize(*again) == saved, "saving twice gives different text:", saved);
    return 0;
}
