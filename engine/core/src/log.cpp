/*
 * Echoes log text to stderr and passes it to the registered sinks. The echo flag, the id counter
 * and the sink list live in one function-local state that all the calls share. LogCapture is
 * itself a sink: it registers on construction, collects lines while it lives and answers searches
 * over them.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    bool echo = true;
    int nextId = 1;
    std::vector<SinkEntry> sinks;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    if (s.echo) {
        // A string_view need not end in a zero byte, so the length is passed as the precision.
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()),
                     text.data());
    }
    // Without sinks the text is not copied into a LogLine.
    if (s.sinks.empty()) return;
    LogLine line{level, std::string(text)};
    // A sink may add or remove sinks while it runs: call a copy of the list.
    const std::vector<SinkEntry> sinks = s.sinks;
    for (const SinkEntry& e : sinks) e.sink(line);
}

void Log::SetEchoToStderr(bool echo) { State().echo = echo; }

int Log::AddSink(Sink sink) {
    LogState& s = State();
    int id = s.nextId++;
    s.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    for (auto it = sinks.begin(); it != sinks.end(); ++it) {
        if (it->id == id) {
            sinks.erase(it);
            return;
        }
    }
}

LogCapture::LogCapture() {
    // The sink holds a raw pointer to this object, so the destructor has to remove it by the id
    // kept here.
    id_ = Log::AddSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { Log::RemoveSink(id_); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const LogLine& l : lines_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
