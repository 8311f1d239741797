// Command line, assets folder, then the mode.
#include "app/AppMain.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/AssetLocator.h"
#include "app/Modes.h"
#include "config/RankingSettings.h"
#include "platform/core/AssetPaths.h"
#include "platform/core/PrintableText.h"

// Turns the arguments into one exit code by parsing them, settling the assets folder and handing
// the command to a single runner. The two predicates decide whether a runner passed in by the
// caller takes over; otherwise the mode runs here. The assets root must be set before the ranking
// test, which may read its settings file from there.
bool Draws(const CommandLine& cmd) {
    switch (cmd.mode) {
        case CommandLine::Mode::Window:
        case CommandLine::Mode::UiGallery: return true;
        case CommandLine::Mode::Headless: return !cmd.screenshotFile.empty();
        default: return false;
    }
}

bool SendsToRanking(const CommandLine& cmd) {
    if (cmd.mode != CommandLine::Mode::Headless) return false;
    // A server on the command line settles it without reading the settings file.
    if (!cmd.rankServer.empty()) return true;
    // An unusable file leaves the ranking off; the run says so when it opens.
    RankingSettings settings;
    std::string problem;
    return RankingSettings::Load(AssetPaths::Resolve(RankingSettings::kFile), settings, problem) && !settings.Off();
}

int AppMain(int argc, char** argv, const AppModes& modes) {
    std::vector<std::string> args(argv + 1, argv + argc);
    CommandLine cmd;
    std::string error;
    if (!cmd.Parse(args, error)) {
        std::fprintf(stderr, "memory-parade: %s\n", PrintableText::Escape(error).c_str());
        return 2;
    }
    if (cmd.mode == CommandLine::Mode::Help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    // Checking a named content folder needs no assets; everything else does.
    const AssetLocator::Result assets =
        AssetLocator::Find(cmd.assetsDir, std::getenv("MP_ASSETS"), AssetLocator::ProgramPath(argv[0]));
    // Even when assets are not needed, a folder named wrongly is still refused. That exits with 2,
    // as a bad argument does, while finding none exits with 1.
    const bool needed = !(cmd.mode == CommandLine::Mode::CheckContent && !cmd.contentDir.empty());
    if (assets.folder.empty() && (needed || assets.badValue)) {
        std::fprintf(stderr, "memory-parade: %s\n", assets.error.c_str());
        return assets.badValue ? 2 : 1;
    }
    AssetPaths::SetRoot(assets.folder);
    // Tested before the ranking, so a headless run with both a screenshot and a ranking server
    // goes to the drawing runner.
    if (Draws(cmd)) return modes.drawing(cmd, argv);
    if (modes.ranked && SendsToRanking(cmd)) return modes.ranked(cmd, argv);
    switch (cmd.mode) {
        case CommandLine::Mode::CheckContent: return RunCheckContent(cmd);
        case CommandLine::Mode::Headless: return RunHeadless(cmd);
        case CommandLine::Mode::Stats: return RunStats(cmd);
        default: break;
    }
    return 2;
}
