// The boot steps, in the order a seeded run relies on.
#include "app/GameBoot.h"

#include <cstdio>
#include <fmt/format.h>

#include "content/ContentChecker.h"
#include "content/ContentLoader.h"
#include "flow/KindScreens.h"
#include "platform/core/PrintableText.h"
#include "platform/core/Random.h"

std::unique_ptr<Scene> GameBoot::Start(Settings settings, MainScene& main, std::string& error) {
    Random::Seed(settings.seed);
    KeyValueStore::Install(std::move(settings.store));

    const std::string& contentDir = settings.contentDir;
    GameContent content = ContentLoader::Load(contentDir);
    for (const auto& e : content.Errors) std::fprintf(stderr, "memory-parade: content: %s\n", e.ToString().c_str());
    if (content.LevelCount() == 0) {
        error = "the content in " + PrintableText::Quote(contentDir) +
                " has no playable level (see memory-parade --check-content)";
        return nullptr;
    }
    // What could not be read is skipped, but a broken rule is one the play relies on
    // (an animal count beyond reach, a question it cannot ask): such content is not played.
    const std::vector<ContentError> broken = ContentChecker::Check(content);
    for (const auto& e : broken) std::fprintf(stderr, "memory-parade: content: %s\n", e.ToString().c_str());
    if (!broken.empty()) {
        error = fmt::format("the content in {} breaks {} rule{} (see memory-parade --check-content)",
                            PrintableText::Quote(contentDir), broken.size(), broken.size() == 1 ? "" : "s");
        return nullptr;
    }

    auto scene = std::make_unique<Scene>();
    main = MainScene::Build(*scene, content);
    // A kind without its screens would leave the player on a question that cannot be answered.
    if (const std::string missing = KindScreens::MissingFor(content); !missing.empty()) {
        error = missing;
        main = MainScene{};  // it pointed into the scene, which goes
        return nullptr;
    }
    return scene;
}
