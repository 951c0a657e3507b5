/*
 * Turns the bytes of a file descriptor into lines, either on a background thread or on the
 * caller's own. ReadSome polls, reads one chunk and passes it through the splitter, then appends
 * the finished lines to the queue that TryNext and Next empty. In Threaded mode the mutex guards
 * the queue, the end flag and the stop flag, and the condition variable wakes a waiting Next.
 */
#include "app/line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace app {

void LineSplitter::Feed(const char* data, size_t size, std::deque<InputLine>& out) {
    for (size_t i = 0; i < size; ++i) {
        const char c = data[i];
        if (c == '\n') {
            // The last '\r' goes too, so "abc\r\n" and "abc\n" both give "abc".
            if (!overflow_ && !partial_.empty() && partial_.back() == '\r') partial_.pop_back();
            out.push_back(overflow_ ? InputLine{{}, true} : InputLine{std::move(partial_), false});
            partial_.clear();
            overflow_ = false;
        } else if (!overflow_) {
            if (partial_.size() >= kMaxLineBytes) {
                // An over-long line gives up its bytes and memory at once; the rest is skipped up
                // to its newline, which yields one empty entry marked as overflowed.
                overflow_ = true;
                partial_.clear();
                partial_.shrink_to_fit();
            } else {
                partial_.push_back(c);
            }
        }
    }
}

void LineSplitter::Finish(std::deque<InputLine>& out) {
    // Input that ended without a newline still yields its last line; input that ended with one
    // adds no empty line.
    if (overflow_ || !partial_.empty()) {
        const char nl = '\n';
        Feed(&nl, 1, out);
    }
}

LineReader::LineReader(int fd, Mode mode) : fd_(fd), mode_(mode) {
    if (mode_ == Mode::Threaded) thread_ = std::thread([this] { ThreadMain(); });
}

LineReader::~LineReader() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    if (thread_.joinable()) thread_.join();
}

bool LineReader::ReadSome(int timeoutMs) {
    // Polling and reading happen without the lock, so TryNext is not held up by a quiet input.
    pollfd p{fd_, POLLIN, 0};
    const int r = poll(&p, 1, timeoutMs);
    if (r < 0 && errno == EINTR) return true;
    if (r == 0) return true;  // nothing yet
    char buffer[4096];
    ssize_t n = r < 0 ? -1 : read(fd_, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return true;
    if (n < 0) n = 0;  // an unreadable input ends like a closed one
    std::deque<InputLine> got;
    if (n == 0) {
        splitter_.Finish(got);
    } else {
        splitter_.Feed(buffer, static_cast<size_t>(n), got);
    }
    std::lock_guard lock(mutex_);
    for (auto& l : got) lines_.push_back(std::move(l));
    if (n == 0) ended_ = true;
    ready_.notify_all();
    return n != 0;
}

void LineReader::ThreadMain() {
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stop_) return;
        }
        // A short poll so the destructor's stop is seen soon.
        if (!ReadSome(50)) return;
    }
}

std::optional<InputLine> LineReader::TryNext() {
    std::lock_guard lock(mutex_);
    if (lines_.empty()) return std::nullopt;
    InputLine l = std::move(lines_.front());
    lines_.pop_front();
    return l;
}

std::optional<InputLine> LineReader::Next() {
    // No thread runs in this mode, so the caller itself reads, waiting without a time limit, and
    // needs no lock.
    if (mode_ == Mode::Blocking) {
        while (lines_.empty() && !ended_)
            if (!ReadSome(-1)) break;
        if (lines_.empty()) return std::nullopt;
        InputLine l = std::move(lines_.front());
        lines_.pop_front();
        return l;
    }
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return !lines_.empty() || ended_; });
    if (lines_.empty()) return std::nullopt;
    InputLine l = std::move(lines_.front());
    lines_.pop_front();
    return l;
}

bool LineReader::AtEnd() {
    std::lock_guard lock(mutex_);
    return ended_ && lines_.empty();
}

}  // namespace app
