// Fuzz target: the content loader and the checker over a content folder made
// from the input. The input holds up to four files, separated by lines of
// "=====": content.json, questions.json, levels/a.json and milestones.json; a
// file left out keeps a small valid default. Loading and checking must end with
// content or problem lines, each one short line that is safe to print.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>  // for a folder of this process's own

#include "content/ContentChecker.h"
#include "fuzz/FuzzCheck.h"

namespace {
const char* const kFiles[] = {"content.json", "questions.json", "levels/a.json", "milestones.json"};
const char* const kDefaults[] = {
    R"({"LevelLists": ["levels/a.json"], "Questions": "questions.json", "PassedLevelDesc": "milestones.json"})",
    R"({"count": {"Kind": "StatQuestionCfg", "Percent": 50}})",
    R"({"List": [{"QuestionCfgList": ["count"]}]})",
    R"({"PassedLevelDescCfgList": [{"MinLevel": 1, "MaxLevel": 2, "Desc": "起步"}]})",
};

// A folder of this process's own, removed at exit (kept alive until then on purpose).
const std::filesystem::path& Folder() {
    static const std::filesystem::path* dir = [] {
        auto* d = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                            ("mp_fuzz_content_" + std::to_string(::getpid())));
        std::filesystem::create_directories(*d / "levels");
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Folder(), ec);
        });
        return d;
    }();
    return *dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string separator = "\n=====\n";
    size_t at = 0;
    for (size_t i = 0; i < 4; ++i) {
        std::string text = kDefaults[i];
        if (at <= input.size()) {
            size_t end = input.find(separator, at);
            if (end == std::string::npos) end = input.size();
            text = input.substr(at, end - at);
            at = end + separator.size();
        }
        std::ofstream(Folder() / kFiles[i], std::ios::binary | std::ios::trunc) << text;
    }
    GameContent content;
    for (const ContentError& e : ContentChecker::CheckFolder(Folder().string(), content)) {
        const std::string line = e.ToString();
        fuzz::Check(fuzz::IsOneSafeLine(line), "a problem line is not one safe line:", line.substr(0, 200));
        fuzz::Check(line.size() <= 400, "a problem line is too long:", line.substr(0, 200));
    }
    return 0;
}
