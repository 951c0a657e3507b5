/*
 * Runs a program as a child process with its input and output on pipes and its error output in a
 * file, and exchanges whole lines with it. The constructor starts it, WriteLine and ReadLine talk
 * to it, and Wait closes its input, drains its output and collects its status. A child nobody
 * waited for is ended by the destructor. The free functions build on this for one-shot runs and
 * handle a run's temporary folder.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace e2e {
namespace {

// Only a safety net for a program that hangs; no test depends on it.
constexpr int kSafetyMs = 120000;

}  // namespace

std::string ProgramPath() {
    const char* build = std::getenv("CORAL_BUILD_DIR");
    return std::string(build ? build : ".") + "/app/coralcove";
}

ChildProcess::ChildProcess(const std::vector<std::string>& args, const std::string& stderrFile)
    : ChildProcess(ProgramPath(), args, stderrFile) {}

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::string& stderrFile) {
    int inPipe[2], outPipe[2];
    // Close-on-exec keeps the child from holding the parent's pipe ends; with its own input's
    // write end open it would never see end of input. The dup2 copies do not inherit the flag.
    if (pipe2(inPipe, O_CLOEXEC) != 0) return;
    if (pipe2(outPipe, O_CLOEXEC) != 0) {
        close(inPipe[0]);
        close(inPipe[1]);
        return;
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        dup2(inPipe[0], 0);
        dup2(outPipe[1], 1);
        const int err = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) dup2(err, 2);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffered output copied
        // from the parent.
        _exit(127);
    }
    close(inPipe[0]);
    // While the parent held this write end, reading would never reach end of file after the child
    // exits.
    close(outPipe[1]);
    in_ = inPipe[1];
    out_ = outPipe[0];
    // Writing to a child that has ended then fails in WriteLine instead of killing the test
    // program.
    signal(SIGPIPE, SIG_IGN);
}

ChildProcess::~ChildProcess() {
    CloseInput();
    if (pid_ > 0 && !waited_) {
        pollfd p{out_, POLLIN, 0};
        // Give it the safety limit to end by itself, then stop it.
        int waitedMs = 0;
        while (waitpid(pid_, &status_, WNOHANG) == 0 && waitedMs < kSafetyMs) {
            char sink[4096];
            // Discards output so the child cannot block on a full pipe. After end of file the
            // negative descriptor makes poll ignore it and simply sleep 100 ms.
            if (poll(&p, 1, 100) > 0 && read(out_, sink, sizeof sink) <= 0) p.fd = -1;
            waitedMs += 100;
        }
        if (waitedMs >= kSafetyMs) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status_, 0);
        }
    }
    if (out_ >= 0) close(out_);
}

bool ChildProcess::WriteLine(const std::string& line) {
    if (in_ < 0) return false;
    const std::string data = line + "\n";
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = write(in_, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Bytes after the newline stay in buffer_ for the next call: "a\nb" returns "a" and keeps "b". The
// time limit applies to each silence, not to the whole line.
std::optional<std::string> ChildProcess::ReadLine() {
    for (;;) {
        const size_t nl = buffer_.find('\n');
        if (nl != std::string::npos) {
            std::string line = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            return line;
        }
        if (out_ < 0) return std::nullopt;
        pollfd p{out_, POLLIN, 0};
        const int r = poll(&p, 1, kSafetyMs);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return std::nullopt;
        char chunk[4096];
        const ssize_t n = read(out_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        buffer_.append(chunk, static_cast<size_t>(n));
    }
}

void ChildProcess::CloseInput() {
    if (in_ >= 0) close(in_);
    in_ = -1;
}

int ChildProcess::Wait() {
    CloseInput();
    if (pid_ <= 0) return -1;
    if (!waited_) {
        // Drain its output so it never blocks on a full pipe.
        while (ReadLine()) {
        }
        waitpid(pid_, &status_, 0);
        waited_ = true;
    }
    // A child ended by a signal has no exit code and gives -1, as does one that never started.
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

long ChildProcess::ResidentKb() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

RunResult RunToEnd(const std::vector<std::string>& args, const std::string& stderrFile) {
    ChildProcess child(args, stderrFile);
    RunResult r;
    child.CloseInput();
    while (std::optional<std::string> line = child.ReadLine()) r.out += *line + "\n";
    r.status = child.Wait();
    return r;
}

std::string MakeRunFolder(const std::string& prefix) {
    std::string tmpl = "/tmp/" + prefix + "-XXXXXX";
    // mkdtemp replaces the X's in place, so tmpl then holds the real path.
    return mkdtemp(tmpl.data()) ? tmpl : std::string();
}

void ReportAndRemove(const std::string& logFile, const std::string& folder, bool failed, int lines) {
    // The log may lie inside the folder, so it is printed before the removal.
    if (failed) {
        std::ifstream log(logFile);
        std::string line;
        for (int shown = 0; shown < lines && std::getline(log, line); ++shown)
            std::fprintf(stderr, "| %s\n", line.c_str());
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

// The day is pasted in unescaped, so it must hold no quotes or backslashes.
std::vector<std::string> GreetedTodayLines(const std::string& day) {
    return {R"({"cmd":"setprefs","key":"BtntipTime","string":")" + day + R"("})",
            R"({"cmd":"setprefs","key":"DailyRewardPageTime","string":")" + day + R"("})",
            R"({"cmd":"setprefs","key":"GetDailyReward1","int":1})"};
}

}  // namespace e2e
