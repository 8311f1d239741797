// Prints the daily parade of every day from a start date, one line a day, for
// the shipped content of a folder: the date, the day's seed, and each level
// with the kind it asks. Built natively and with emscripten, the two lists must
// be equal, so every player gets the same parade whatever browser or desktop.
// Usage: daily_parade_list CONTENT_DIR START_DATE DAYS
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "content/ContentLoader.h"
#include "flow/DailyParade.h"
#include "platform/core/CivilDate.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: daily_parade_list CONTENT_DIR START_DATE DAYS\n");
        return 2;
    }
    const auto start = CivilDate::Parse(argv[2]);
    const int days = std::atoi(argv[3]);
    if (!start || days <= 0) {
        std::fprintf(stderr, "daily_parade_list: a date YYYY-MM-DD and a day count above 0, please\n");
        return 2;
    }
    const GameContent content = ContentLoader::Load(argv[1]);
    if (!content.Errors.empty()) {
        std::fprintf(stderr, "daily_parade_list: %s\n", content.Errors.front().ToString().c_str());
        return 1;
    }
    LevelListData shipped;
    for (const auto& list : content.LevelLists) shipped.List.insert(shipped.List.end(), list->List.begin(), list->List.end());
    for (int d = 0; d < days; ++d) {
        const CivilDate day = start->AddDays(d);
        const auto parade = DailyParade::For(day, shipped);
        std::string line = fmt::format("{} {:016x}", day.ToString(), DailyParade::SeedOf(day));
        if (parade) {
            for (size_t i = 0; i < parade->Levels.size(); ++i)
                line += fmt::format(" {}:{}", parade->Levels[i], parade->Kinds[i].Stored());
        } else {
            line += " none";
        }
        std::puts(line.c_str());
    }
    return 0;
}
