// Log sink storage and the standard-output sink.
#include "platform/core/Log.h"

#include <cstdio>

namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink = &Log::StdoutSink;
    return sink;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    if (auto& sink = CurrentSink()) sink(level, line);
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::StdoutSink(LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Warning ? "warning: " : level == LogLevel::Error ? "error: " : "";
    std::fprintf(stdout, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

LogCapture::LogCapture() {
    mPrevious = Log::SetSink([this](LogLevel, std::string_view line) { mLines.emplace_back(line); });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(mPrevious)); }

bool LogCapture::Contains(std::string_view part) const {
    for (const auto& line : mLines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}
