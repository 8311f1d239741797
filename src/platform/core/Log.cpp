// Log sink storage and the standard-output sink.
#include "platform/core/Log.h"

#include <cstdio>

namespace {
// Holds one sink for the whole program and passes each line to it. SetSink hands back the sink it
// replaces, which LogCapture keeps and puts back at its end, so nested captures must end in
// reverse order.
Log::Sink& CurrentSink() {
    static Log::Sink sink = &Log::StdoutSink;
    return sink;
}
}  // namespace

void Log::Write(LogSeverity severity, std::string_view line) {
    if (auto& sink = CurrentSink()) sink(severity, line);
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::StdoutSink(LogSeverity severity, std::string_view line) {
    const char* prefix = severity == LogSeverity::Warning ? "warning: " : severity == LogSeverity::Error ? "error: " : "";
    // A string_view need not end in a null character, so its length goes along as the precision.
    std::fprintf(stdout, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

LogCapture::LogCapture() {
    mPrevious = Log::SetSink([this](LogSeverity, std::string_view line) { mLines.emplace_back(line); });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(mPrevious)); }

bool LogCapture::Contains(std::string_view part) const {
    for (const auto& line : mLines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}
