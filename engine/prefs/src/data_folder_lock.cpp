#include "engine/prefs/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace engine {
namespace {

pid_t ReadPid(int fd) {
    char text[32] = {};
    const ssize_t n = pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    long pid = 0;
    const auto [end, ec] = std::from_chars(text, text + n, pid);
    (void)end;
    return ec == std::errc() && pid > 0 ? static_cast<pid_t>(pid) : 0;
}

}  // namespace

DataFolderLock DataFolderLock::Acquire(const std::string& folder) {
    DataFolderLock lock;
    lock.path_ = folder + "/coralcove.lock";
    std::error_code ignored;  // a folder that cannot be made shows in the open below
    std::filesystem::create_directories(folder, ignored);
    bool writable = true;
    lock.fd_ = open(lock.path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock.fd_ < 0) {
        // A read-only folder may still hold the lock file of an earlier run: flock needs
        // only a descriptor open for reading.
        writable = false;
        lock.fd_ = open(lock.path_.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (lock.fd_ < 0) {
        lock.reason_ = std::strerror(errno);
        return lock;
    }
    if (flock(lock.fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            lock.state_ = State::HeldByOther;
            lock.holder_ = ReadPid(lock.fd_);
        } else {
            lock.reason_ = std::strerror(errno);
        }
        close(lock.fd_);
        lock.fd_ = -1;
        return lock;
    }
    lock.state_ = State::Held;
    if (writable) {
        const std::string pid = std::to_string(getpid()) + "\n";
        if (ftruncate(lock.fd_, 0) != 0 || pwrite(lock.fd_, pid.data(), pid.size(), 0) < 0) {
            // The lock still holds; only the raise request of a second copy is lost.
        }
    }
    return lock;
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      state_(other.state_),
      holder_(other.holder_),
      path_(std::move(other.path_)),
      reason_(std::move(other.reason_)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        state_ = other.state_;
        holder_ = other.holder_;
        path_ = std::move(other.path_);
        reason_ = std::move(other.reason_);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    // Closing drops the lock; the file stays (removing it would race a copy starting now).
    if (fd_ >= 0) close(fd_);
}

}  // namespace engine
