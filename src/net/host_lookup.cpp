#include "net/host_lookup.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <mutex>
#include <system_error>
#include <thread>

namespace net::detail {

// Shared by the owner and every lookup thread; `context` is cleared, under the lock, before the
// context goes, so no thread posts to a context that no longer exists.
struct HostLookup::Gate {
    std::mutex mutex;
    boost::asio::io_context* context = nullptr;
};

namespace {

LookupResult lookUp(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    LookupResult result;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return result;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        char text[INET6_ADDRSTRLEN] = {};
        const void* address = nullptr;
        if (entry->ai_family == AF_INET) {
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): ai_family names the kind
            address = &reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr;
        } else if (entry->ai_family == AF_INET6) {
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): ai_family names the kind
            address = &reinterpret_cast<const sockaddr_in6*>(entry->ai_addr)->sin6_addr;
        }
        if (address && ::inet_ntop(entry->ai_family, address, text, sizeof text)) {
            result.addresses.emplace_back(text);
        }
    }
    ::freeaddrinfo(found);
    return result;
}

}  // namespace

HostLookup::HostLookup(boost::asio::io_context& context) : gate_(std::make_shared<Gate>()) {
    gate_->context = &context;
}

HostLookup::~HostLookup() {
    const std::lock_guard lock(gate_->mutex);
    gate_->context = nullptr;
}

namespace {

void deliver(HostLookup::Done done, LookupResult result, boost::asio::io_context* context) {
    if (context) {
        boost::asio::post(*context, [done = std::move(done), result = std::move(result)]() mutable {
            done(std::move(result));
        });
    }
}

}  // namespace

void HostLookup::start(std::string host, Done done) {
    // The lookup thread shares `done` so that, should no thread start, the failure is still delivered.
    auto shared = std::make_shared<Done>(std::move(done));
    try {
        std::thread([gate = gate_, host = std::move(host), shared] {
            LookupResult result = lookUp(host);
            const std::lock_guard lock(gate->mutex);
            deliver(std::move(*shared), std::move(result), gate->context);
        }).detach();
    } catch (const std::system_error&) {
        const std::lock_guard lock(gate_->mutex);
        deliver(std::move(*shared), {}, gate_->context);
    }
}

}  // namespace net::detail
