/*
 * Buffers log lines up to a limit, dropping the oldest first, until Take empties the queue.
 */
#include "app/run_log.h"

namespace app {

RunLog::RunLog() {
    sink_ = engine::Log::AddSink([this](const engine::LogLine& line) {
        std::lock_guard lock(mutex_);
        if (lines_.size() >= kMaxLines) {
            lines_.pop_front();
            ++dropped_;
        }
        lines_.push_back(line);
    });
}

// The sink captured this, so it must go before the members do.
RunLog::~RunLog() { engine::Log::RemoveSink(sink_); }

std::deque<engine::LogLine> RunLog::Take(uint64_t& dropped) {
    std::deque<engine::LogLine> taken;
    std::lock_guard lock(mutex_);
    // The swap keeps the time under the lock short.
    taken.swap(lines_);
    dropped = dropped_;
    dropped_ = 0;
    return taken;
}

}  // namespace app
