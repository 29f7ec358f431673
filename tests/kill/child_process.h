#pragma once
// A program of ours run as a child process until it is killed, and a loopback port for it to listen on.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kill_test {

class ChildProcess {
  public:
    /// Starts `program` with `args`; its output goes to `logPath`, appended.
    ChildProcess(const std::string& program, std::vector<std::string> args, const std::string& logPath);
    ~ChildProcess() { killNow(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// SIGKILL: the program gets no chance to finish what it is writing.
    void killNow();
    /// False once the program has ended by itself.
    bool running();

  private:
    pid_t pid_ = -1;
};

/// A port that nothing listens on right now.
std::uint16_t freePort();

/// A whole number from the environment, or `fallback` when it is missing or not a number.
long environmentNumber(const char* name, long fallback);

}  // namespace kill_test
