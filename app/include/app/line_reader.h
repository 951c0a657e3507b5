#pragma once
// Lines of the automation protocol from a file descriptor (standard input).
//
// Threaded: a reader thread waits for input and hands complete lines to the
// main thread through a mutex-protected queue, so the frame loop never
// blocks on input (real-clock runs). Blocking: the main thread reads the
// next line itself, so nothing is read before the previous command finished
// (virtual-clock runs).
//
// A line longer than kMaxLineBytes is not kept: it arrives as an entry
// marked tooLong (its bytes are dropped), so one bad client cannot fill the
// memory and the protocol still answers it with an error.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace app {

struct InputLine {
    std::string text;  // without the line end ("\n" or "\r\n")
    bool tooLong = false;
};

// Cuts a byte stream into lines (pure; the reader's core).
class LineSplitter {
  public:
    static constexpr size_t kMaxLineBytes = 1 << 20;

    // Appends bytes; complete lines go to `out`.
    void Feed(const char* data, size_t size, std::deque<InputLine>& out);
    // End of input: a last line without its line end is complete too.
    void Finish(std::deque<InputLine>& out);

  private:
    std::string partial_;
    bool overflow_ = false;
};

class LineReader {
  public:
    enum class Mode { Threaded, Blocking };
    LineReader(int fd, Mode mode);
    ~LineReader();  // stops the thread (it never blocks for longer than a poll)
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // A line when one is ready; never blocks.
    std::optional<InputLine> TryNext();
    // The next line, waiting for it; nullopt at the end of input.
    std::optional<InputLine> Next();
    // Input ended and every line was taken.
    bool AtEnd();

  private:
    void ThreadMain();
    // Reads once (waiting up to `timeoutMs`, -1 for ever); false at the end.
    bool ReadSome(int timeoutMs);

    int fd_;
    Mode mode_;
    LineSplitter splitter_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<InputLine> lines_;  // guarded by mutex_ when threaded
    bool ended_ = false;           // guarded by mutex_ when threaded
    bool stop_ = false;            // guarded by mutex_
    std::thread thread_;
};

}  // namespace app
