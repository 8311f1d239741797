// Judging a daily run level by level.
#include "server/RunJudge.h"

#include <fmt/format.h>

#include "content/ChosenAnswer.h"

using nlohmann::json;

namespace {
// Builds a fresh verdict, so a refusal at a late level carries none of the score counted up to it.
RunVerdict Refuse(std::string code, std::string message) {
    RunVerdict v;
    v.Code = std::move(code);
    v.Message = std::move(message);
    return v;
}
}  // namespace

RunVerdict RunJudge::Judge(const DaySheet& sheet, const json& levels) {
    // The upper bound also keeps the indexing of the sheet's levels below in range.
    if (!levels.is_array() || levels.empty() || levels.size() > sheet.Levels.size())
        return Refuse("bad_run", fmt::format("\"levels\" is a list of 1 to {} levels", sheet.Levels.size()));
    RunVerdict verdict;
    bool ended = false;
    for (size_t i = 0; i < levels.size(); ++i) {
        const json& level = levels[i];
        const std::string where = fmt::format("levels[{}]", i);
        if (ended) return Refuse("bad_run", where + ": the run ended at the level before");
        // The time has to be a whole number even beside a null answer; a level that breaks this
        // refuses the run instead of ending it.
        if (!level.is_object() || !level.contains("answer") || !level.contains("ms") ||
            !level.at("ms").is_number_integer())
            return Refuse("bad_run", where + " is {\"answer\": ..., \"ms\": whole milliseconds}");
        const LevelSheet& right = sheet.Levels[i];
        const json& answer = level.at("answer");
        // This comes before the answer is looked at, so whatever was sent here, null included,
        // neither ends the run nor meets the time limits.
        if (right.Right.is_null()) {  // nothing was asked: it counts as answered right
            verdict.Sorce += right.Sorce;
            ++verdict.Won;
            continue;
        }
        if (answer.is_null()) {  // timed out
            ended = true;
            continue;
        }
        std::string error;
        // An answer that cannot be read as this question's kind refuses the run, while a readable
        // but wrong one merely ends it.
        const auto chosen = ChosenAnswer::Read(right.Kind, answer, error);
        if (!chosen) return Refuse("bad_answer", where + ": " + error);
        if (*chosen != right.Right) {
            // A wrong answer ends the run and scores nothing, so its time is
            // not held against it: a person's slip in the first instant is
            // still a person's.
            ended = true;
            continue;
        }
        const int64_t ms = level.at("ms").get<int64_t>();
        if (ms < kHumanFloorMs)
            return Refuse("too_fast", fmt::format("{}: answered in {} ms, faster than a person can", where, ms));
        // Both limits are inclusive: with a 10 s countdown, 400 ms and 10250 ms pass, 10251 ms is
        // refused. Widening to 64 bits first keeps the multiplication from overflowing.
        if (ms > int64_t{right.CountdownSeconds} * 1000 + kCountdownSlackMs)
            return Refuse("too_slow",
                          fmt::format("{}: answered in {} ms, after its {} s countdown", where, ms, right.CountdownSeconds));
        verdict.Sorce += right.Sorce;
        ++verdict.Won;
    }
    // A short run is accepted only if its last level was wrong or timed out. On a sheet of five
    // asked levels, three right answers alone are refused; the same three followed by a null are
    // accepted with Won at 3.
    if (!ended && levels.size() < sheet.Levels.size())
        return Refuse("bad_run", fmt::format("the run stops after {} right answers; a run goes on to its first wrong one",
                                             levels.size()));
    verdict.Accepted = true;
    return verdict;
}
