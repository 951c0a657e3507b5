#pragma once
// Every log line of the run from the program's construction on (so the
// lines written before the automation starts, such as a damaged store's
// warning at start-up, are there too), kept until asked for. A run that
// never asks stays small: past kMaxLines the oldest go, and are counted.
// Lines may come from any thread.
#include <cstdint>
#include <deque>
#include <mutex>

#include "engine/core/log.h"

namespace app {

class RunLog {
  public:
    static constexpr size_t kMaxLines = 10000;

    RunLog();
    ~RunLog();
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

    // The lines kept since the last call, oldest first; `dropped` is how
    // many went unread in between.
    std::deque<engine::LogLine> Take(uint64_t& dropped);

  private:
    std::mutex mutex_;
    std::deque<engine::LogLine> lines_;
    uint64_t dropped_ = 0;
    int sink_ = 0;
};

}  // namespace app
