#pragma once
// Plain log lines: "info", "warning" or "error", written to standard error.
// Tests install a capture sink to read what was logged; the automation
// protocol drains lines through the same sink interface.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Silences standard error (tests that expect many lines, benchmarks).
    static void SetEchoToStderr(bool echo);

    // A sink sees every line after it is added. Returns an id for RemoveSink.
    using Sink = std::function<void(const LogLine&)>;
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Collects lines while it lives; the usual tool of tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    // True when some captured line contains `fragment`.
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    int id_;
    std::vector<LogLine> lines_;
};

const char* LogLevelName(LogLevel level);

}  // namespace engine
