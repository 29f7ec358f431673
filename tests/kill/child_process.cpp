/*
 * Forks and executes a program with its output appended to a log, then reaps it through waitpid,
 * either when killNow ends it or when running finds it gone. Both then set pid_ to -1, so later
 * calls, the destructor's included, leave a possibly reused pid alone.
 */
#include "child_process.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace kill_test {

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> args,
                           const std::string& logPath)
    : pid_(fork()) {
    // The parent leaves here. So does a failed fork, whose -1 makes killNow and running do
    // nothing.
    if (pid_ != 0) return;
    const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (log >= 0) {
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
    }
    std::vector<char*> argv;
    std::string name = program;
    argv.push_back(name.data());
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(name.c_str(), argv.data());
    // Reached only when execv fails; _exit skips the atexit handlers and stdio buffers copied from
    // the parent.
    _exit(127);
}

void ChildProcess::killNow() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

bool ChildProcess::running() {
    if (pid_ <= 0) return false;
    if (waitpid(pid_, nullptr, WNOHANG) == 0) return true;
    pid_ = -1;
    return false;
}

std::uint16_t freePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // Binding to port 0 lets the kernel pick a free port, which getsockname reads back.
    const bool named = ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                       ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    ::close(fd);
    return named ? ntohs(address.sin_port) : 0;
}

long environmentNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return *end == '\0' ? value : fallback;
}

}  // namespace kill_test
