// memory-parade --check-content [DIR]: loads the content (the shipped folder
// when DIR is empty) and prints one line per broken rule to standard output,
// then exits 1; with none it prints a one-line summary and exits 0.
#include <cstdio>

#include "app/Modes.h"
#include "config/ContentChecker.h"
#include "config/ContentLoader.h"
#include "platform/core/PrintableText.h"

int RunCheckContent(const CommandLine& cmd) {
    const std::string dir = cmd.contentDir.empty() ? ContentLoader::DefaultDir() : cmd.contentDir;
    GameContent content;
    const std::vector<ContentError> errors = ContentChecker::CheckFolder(dir, content);
    for (const auto& e : errors) std::printf("%s\n", e.ToString().c_str());
    if (!errors.empty()) {
        std::fprintf(stderr, "memory-parade: %zu content problem%s in %s\n", errors.size(),
                     errors.size() == 1 ? "" : "s", PrintableText::Excerpt(dir).c_str());
        return 1;
    }
    std::printf("content OK: %d levels in %zu lists, %zu questions, %zu milestone bands\n", content.LevelCount(),
                content.LevelLists.size(), content.Questions.size(),
                content.PassedLevelDesc->PassedLevelDescCfgList.size());
    return 0;
}
