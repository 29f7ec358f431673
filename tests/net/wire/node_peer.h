#pragma once
// A script of this folder run by Node.js as a peer of a wire test, with npm's packages that the build
// installed. Its standard output is read line by line while the test turns its own loop; its standard
// error goes to the test's. The process is killed when the NodePeer goes.
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace net::testing {

class NodePeer {
  public:
    /// Why the peers cannot run here (no Node.js, the packages not installed), or empty when they can.
    static std::string unavailable();

    NodePeer(const std::string& script, const std::vector<std::string>& arguments,
             std::function<void()> turn);
    ~NodePeer();
    NodePeer(const NodePeer&) = delete;
    NodePeer& operator=(const NodePeer&) = delete;

    /// The next line of its output; nullopt when the output ended or none came within the time allowed.
    std::optional<std::string> readLine();
    /// Its exit status once it ended; nullopt when it did not end within the time allowed (or was killed).
    std::optional<int> waitForExit();

  private:
    std::function<void()> turn_;
    pid_t pid_ = -1;
    int output_ = -1;
    std::string buffer_;
    bool exited_ = false;
};

}  // namespace net::testing
