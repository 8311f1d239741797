// memory-parade --check-content [DIR] [--curve FILE.svg]: loads the content (the
// shipped folder when DIR is empty) and prints one line per broken rule to
// standard output, then exits 1. With none it prints each level's memory load,
// a line per warning of the difficulty curve, the chart when asked for, and a
// one-line summary, and exits 0 (1 when the chart cannot be written).
#include <cstdio>
#include <fmt/format.h>
#include <fstream>

#include "app/LoadCurveChart.h"
#include "app/Modes.h"
#include "content/ContentChecker.h"
#include "content/ContentLoader.h"
#include "content/QuestionKind.h"
#include "engine/DifficultyCurve.h"
#include "platform/core/PrintableText.h"

namespace {
// Writes one level's line into `out` (a line for each of many levels: one buffer, no strings).
void LoadLine(const CurveLevel& l, fmt::memory_buffer& out) {
    out.clear();
    fmt::format_to(std::back_inserter(out), "level {:>2}: load {} (", l.Level, l.Load.Items);
    for (size_t i = 0; i < l.Load.Questions.size(); ++i)
        fmt::format_to(std::back_inserter(out), "{}{} {}", i ? ", " : "", l.Load.Questions[i].Name, l.Load.Questions[i].Items);
    fmt::format_to(std::back_inserter(out), "), {} walking, one answer in {:.1f}% of plays\n", l.Load.Walking,
                   l.OneAnswer * 100);
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return static_cast<bool>(out);
}
}  // namespace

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
    // A level at a time: the measures of large content are printed, not held (unless charted).
    DifficultyCurve curve;
    fmt::memory_buffer line;
    std::vector<CurveLevel> levels;
    std::vector<ContentError> warnings;
    for (const auto& source : content.Levels) {
        if (!source.Cfg) continue;
        CurveLevel level = curve.Next(content, source);
        LoadLine(level, line);
        std::fwrite(line.data(), 1, line.size(), stdout);
        curve.Warn(level, warnings);
        if (!cmd.curveFile.empty()) levels.push_back(std::move(level));
    }
    for (const auto& w : warnings) std::printf("warning: %s\n", w.ToString().c_str());
    if (!cmd.curveFile.empty()) {
        if (!WriteFile(cmd.curveFile, LoadCurveChart::Svg(levels, warnings))) {
            std::fprintf(stderr, "memory-parade: cannot write the curve to %s\n",
                         PrintableText::Excerpt(cmd.curveFile).c_str());
            return 1;
        }
    }
    std::printf("content OK: %d levels in %zu lists, %zu questions, %zu milestone bands, %zu curve warning%s\n",
                content.LevelCount(), content.LevelLists.size(), content.Questions.size(),
                content.PassedLevelDesc->PassedLevelDescCfgList.size(), warnings.size(),
                warnings.size() == 1 ? "" : "s");
    return 0;
}
