#pragma once
// Name lookups that never hold up the caller: each runs the C library's lookup on a thread of its own
// and hands its result to an io_context. Destroying the HostLookup does not wait for them either: a
// lookup still running then finishes unseen and its result is dropped on its thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace boost::asio {
class io_context;
}

namespace net::detail {

struct LookupResult {
    std::vector<std::string> addresses;  // numeric, IPv4 and IPv6; empty when the lookup failed
};

class HostLookup {
  public:
    /// `done` runs inside the context. When the lookup outlives this object, `done` is destroyed on the
    /// lookup's thread without running: let it hold only what may be dropped there (weak pointers).
    using Done = std::function<void(LookupResult)>;

    explicit HostLookup(boost::asio::io_context& context);
    /// Call before the context is destroyed.
    ~HostLookup();
    HostLookup(const HostLookup&) = delete;
    HostLookup& operator=(const HostLookup&) = delete;

    void start(std::string host, Done done);

  private:
    struct Gate;
    std::shared_ptr<Gate> gate_;
};

}  // namespace net::detail
