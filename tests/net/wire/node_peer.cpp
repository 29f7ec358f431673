/*
 * Runs a Node.js script as a child process and reads its standard output through a pipe that does
 * not block. The constructor takes the configured paths as they are, so unavailable() is to be
 * asked first. While readLine() and waitForExit() wait, they keep calling turn_, because the
 * script may itself be waiting for the client or server that the test runs in that loop.
 */
#include "node_peer.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <stdexcept>

namespace net::testing {
namespace {

using Clock = std::chrono::steady_clock;
// Node.js starts in well under a second; this only bounds a peer that hangs.
constexpr auto kGiveUp = std::chrono::seconds(20);

bool exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

std::string modules() {
    return TAVLOMI_WIRE_MODULES;
}

}  // namespace

std::string NodePeer::unavailable() {
    const std::string node = TAVLOMI_WIRE_NODE;
    if (node.empty() || node.find("NOTFOUND") != std::string::npos || !exists(node)) {
        return "Node.js was not found when the build was configured";
    }
    for (const char* package : {"socket.io", "socket.io-client"}) {
        if (!exists(modules() + "/" + package + "/package.json")) {
            return std::string("npm's ") + package + " is not installed in " + modules() +
                   " (npm was missing or failed during the build)";
        }
    }
    return {};
}

NodePeer::NodePeer(const std::string& script, const std::vector<std::string>& arguments,
                   std::function<void()> turn)
    : turn_(std::move(turn)) {
    int pipeEnds[2];
    // Close-on-exec keeps both ends out of the child; only the copy that adddup2 makes as its
    // standard output survives.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("pipe2() failed");
    output_ = pipeEnds[0];
    ::fcntl(output_, F_SETFL, O_NONBLOCK);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    const std::string node = TAVLOMI_WIRE_NODE;
    const std::string path = std::string(TAVLOMI_WIRE_SCRIPTS) + "/" + script;
    std::vector<std::string> words = {node, path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    // The pointers lead into the strings of words, which must not change until posix_spawn() has
    // returned. The same holds for variables and envp.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = {"NODE_PATH=" + modules()};
    for (char** variable = environ; *variable; ++variable) {
        // An inherited NODE_PATH is left out, so the one set above is the only one. 10 is the
        // length of "NODE_PATH=".
        if (std::strncmp(*variable, "NODE_PATH=", 10) != 0) variables.emplace_back(*variable);
    }
    std::vector<char*> envp;
    envp.reserve(variables.size() + 1);
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    const int failed = ::posix_spawn(&pid_, node.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (failed != 0) throw std::runtime_error("cannot start " + node);
}

NodePeer::~NodePeer() {
    // Once waitForExit() has collected the process, its id may belong to another one and must not
    // be killed. Otherwise the waitpid() after the kill keeps a zombie from staying behind.
    if (!exited_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    ::close(output_);
}

std::optional<std::string> NodePeer::readLine() {
    const auto giveUp = Clock::now() + kGiveUp;
    while (Clock::now() < giveUp) {
        const size_t end = buffer_.find('\n');
        // One read can bring several lines: of "a\nb\n" this call returns "a", and "b\n" stays in
        // buffer_ for the next.
        if (end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            return line;
        }
        char chunk[4096];
        const ssize_t got = ::read(output_, chunk, sizeof chunk);
        if (got > 0) {
            buffer_.append(chunk, static_cast<size_t>(got));
            continue;
        }
        // End of output. It is seen only because the constructor closed its own copy of the write
        // end.
        if (got == 0) return std::nullopt;
        turn_();
        // Sleeps for at most a millisecond, and less when output comes, so that the loop is turned
        // often.
        pollfd watched{.fd = output_, .events = POLLIN, .revents = 0};
        ::poll(&watched, 1, 1);
    }
    return std::nullopt;
}

std::optional<int> NodePeer::waitForExit() {
    const auto giveUp = Clock::now() + kGiveUp;
    while (Clock::now() < giveUp) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            // Set before the status is examined, as a process ended by a signal has been collected
            // too.
            exited_ = true;
            if (!WIFEXITED(status)) return std::nullopt;
            return WEXITSTATUS(status);
        }
        turn_();
        ::usleep(1000);
    }
    return std::nullopt;
}

}  // namespace net::testing
