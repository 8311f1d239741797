// The debug log: plain lines handed to one sink. The default sink prints to
// standard output; the app adds time prefixes or a file, tests capture lines.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class LogSeverity { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogSeverity, std::string_view)>;

    static void Info(std::string_view line) { Write(LogSeverity::Info, line); }
    static void Warning(std::string_view line) { Write(LogSeverity::Warning, line); }
    static void Error(std::string_view line) { Write(LogSeverity::Error, line); }
    static void Write(LogSeverity severity, std::string_view line);

    // Replaces the sink and returns the previous one; an empty sink drops lines.
    static Sink SetSink(Sink sink);
    static void StdoutSink(LogSeverity severity, std::string_view line);
};

// Collects every line written while it lives; restores the previous sink after.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return mLines; }
    bool Contains(std::string_view part) const;
    void Clear() { mLines.clear(); }

private:
    std::vector<std::string> mLines;
    Log::Sink mPrevious;
};
