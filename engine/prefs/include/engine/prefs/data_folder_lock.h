#pragma once
// One copy of the game per data folder: a lock file ("coralcove.lock") held with flock(2)
// while the program runs. The kernel drops the lock when the process ends, however it ends,
// so a crash never leaves a stale lock behind. The file holds the holder's process id, so a
// second copy can tell the first one to come to the front (SIGUSR1).
#include <sys/types.h>

#include <memory>
#include <string>

namespace engine {

class DataFolderLock {
  public:
    enum class State {
        Held,          // this process holds the folder
        HeldByOther,   // another process does: do not run on this folder
        Unavailable,   // no lock file can be made or opened (a read-only folder): run unguarded
    };

    // Takes the lock of `folder` (made if missing). Never blocks.
    static DataFolderLock Acquire(const std::string& folder);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    State GetState() const { return state_; }
    // HeldByOther: the holder's process id as its lock file says (0 when unknown).
    pid_t Holder() const { return holder_; }
    const std::string& Path() const { return path_; }
    // Why the lock is Unavailable.
    const std::string& Reason() const { return reason_; }

  private:
    DataFolderLock() = default;
    int fd_ = -1;
    State state_ = State::Unavailable;
    pid_t holder_ = 0;
    std::string path_;
    std::string reason_;
};

}  // namespace engine
