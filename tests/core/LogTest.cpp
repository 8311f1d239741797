// Log lines reach the sink as written; a capture restores the previous sink.
#include <gtest/gtest.h>

#include "platform/core/Log.h"

TEST(Log, CaptureCollectsLinesAndRestoresTheSink) {
    std::vector<std::string> outer;
    auto previous = Log::SetSink([&](LogSeverity, std::string_view line) { outer.emplace_back(line); });
    {
        LogCapture capture;
        Log::Info("Playing_Enter");
        Log::Warning("回答错误");
        EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"Playing_Enter", "回答错误"}));
        EXPECT_TRUE(capture.Contains("Enter"));
    }
    Log::Info("after");
    EXPECT_EQ(outer, std::vector<std::string>{"after"});
    Log::SetSink(std::move(previous));
}
