#pragma once
// An HTTP server for tests on 127.0.0.1 and a port the system picks, answering each request by its path
// from a table given at construction (unknown paths get 404), then closing the connection.
#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <thread>

namespace testing_support {

struct Route {
    std::string status = "200 OK";
    std::string headers;  ///< extra header lines, each ending in "\r\n"
    std::string body;
};

class RouteServer {
  public:
    explicit RouteServer(std::map<std::string, Route> routes);
    ~RouteServer();
    RouteServer(const RouteServer&) = delete;
    RouteServer& operator=(const RouteServer&) = delete;

    std::string url(const std::string& path) const;

  private:
    void serve();
    void answer(int connection) const;

    std::map<std::string, Route> routes_;
    int listener_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace testing_support
