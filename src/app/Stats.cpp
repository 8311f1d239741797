// memory-parade --stats: the answer history of a save folder as a table of
// figures per kind of question. It only reads: a damaged history is reported,
// not set aside.
#include <cstdio>

#include "app/Modes.h"
#include "flow/AnswerHistory.h"
#include "flow/HistoryStats.h"
#include "platform/backend/posix/FileKeyValueStore.h"
#include "platform/core/CivilDate.h"
#include "platform/core/Clock.h"
#include "platform/core/PrintableText.h"

int RunStats(const CommandLine& cmd) {
    const std::string saveDir = cmd.saveDir.empty() ? FileKeyValueStore::DefaultFolder() : cmd.saveDir;
    FileKeyValueStore store(saveDir, FileKeyValueStore::Locking::None);
    // The folder's name may hold anything, control characters too.
    const std::string shown = PrintableText::Quote(saveDir);
    const KeyValueStore::ReadResult read = store.Read(AnswerHistory::kKey);
    std::vector<AnswerRecord> answers;
    if (read.status == KeyValueStore::ReadStatus::Unreadable) {
        std::fprintf(stderr, "memory-parade: the answer history in %s cannot be read\n", shown.c_str());
        return 1;
    }
    if (read.Found()) {
        int skipped = 0;
        auto parsed = AnswerHistory::Parse(read.value, &skipped);
        if (!parsed) {
            std::fprintf(stderr, "memory-parade: the answer history in %s is damaged\n", shown.c_str());
            return 1;
        }
        if (skipped > 0) std::fprintf(stderr, "memory-parade: skipped %d unreadable entries\n", skipped);
        answers = std::move(*parsed);
    }
    Clock::Main().Reset(false);  // today is the real wall clock's day
    if (const auto day = CivilDate::Parse(cmd.date)) CivilDate::SetToday(*day);
    const HistoryStats stats = HistoryStats::From(answers, CivilDate::Today());
    if (stats.Empty()) std::printf("no answers recorded yet in %s\n", shown.c_str());
    std::fputs(stats.Table().c_str(), stdout);
    return 0;
}
