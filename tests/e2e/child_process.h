#pragma once
// The program under test as a child process: its standard input and output
// are pipes (the automation protocol), its standard error goes to a file.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace e2e {

// CORAL_BUILD_DIR/app/coralcove.
std::string ProgramPath();

// A fresh folder for one run's data and logs ("/tmp/<prefix>-XXXXXX"); empty when none could be
// made.
std::string MakeRunFolder(const std::string& prefix);
// Prints up to `lines` lines of a child's log to standard error ("| " in front), for a failed
// test; then removes the run's folder.
void ReportAndRemove(const std::string& logFile, const std::string& folder, bool failed, int lines);

class ChildProcess {
  public:
    ChildProcess(const std::vector<std::string>& args, const std::string& stderrFile);
    // Another program (a wrapper that runs the game, an installed copy).
    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const std::string& stderrFile);
    ~ChildProcess();  // closes its input and waits for it (kills it if it hangs)
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    bool WriteLine(const std::string& line);
    // The next line of its output; nullopt at its end (or when none comes
    // within a long safety limit, so a hung program fails instead of hanging).
    std::optional<std::string> ReadLine();
    void CloseInput();
    // Waits for the exit; the exit status, or -1 when it died of a signal.
    int Wait();
    // Resident memory in kB (VmRSS), 0 when unknown.
    long ResidentKb() const;

  private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string buffer_;
    bool waited_ = false;
    int status_ = -1;
};

// Runs the program to its end; its exit status and standard output.
struct RunResult {
    int status = -1;
    std::string out;
};
RunResult RunToEnd(const std::vector<std::string>& args, const std::string& stderrFile);

// The automation lines ("setprefs") of a player already greeted on `day` ("2025/06/01"): the
// daily tips, the daily cards and the calendar's day 1 seen, so no reward page covers the hub
// when the home opens.
std::vector<std::string> GreetedTodayLines(const std::string& day);

}  // namespace e2e
