/*
 * Supplies loopback options and a URL for wire tests, routes client and server callbacks into
 * logs, and turns event loops by hand. The callbacks hold the log by reference, so it must outlive
 * the client or server being watched. Entries appear only as loops are turned, so a test starts
 * something, calls turnUntil or turnFor, then reads the log.
 */
#include "wire_fixture.h"

#include <thread>

namespace net::testing {

using namespace std::chrono_literals;

SocketIoServerOptions loopbackOptions() {
    SocketIoServerOptions options;
    options.host = "127.0.0.1";
    options.port = 0;
    options.pingInterval = 50ms;
    options.pingTimeout = 400ms;
    options.handshakeTimeout = 2s;
    return options;
}

std::string urlOf(uint16_t port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

void watch(SocketIoClient& client, ClientLog& log, std::initializer_list<const char*> eventNames) {
    client.onConnect([&log] { ++log.connects; });
    client.onClose([&log] { ++log.closes; });
    client.onError([&log](const std::string& error) { log.errors.push_back(error); });
    for (const char* name : eventNames) {
        // The handler owns a copy of the name, so it stays valid after the caller's list of
        // pointers is gone.
        client.on(name, [&log, name = std::string(name)](const std::string& data) {
            log.events.emplace_back(name, data);
        });
    }
}

void watch(SocketIoServer& server, ServerLog& log) {
    server.onConnect([&log](ConnectionId id) { log.connects.push_back(id); });
    server.onDisconnect([&log](ConnectionId id) { log.disconnects.push_back(id); });
    server.onEvent([&log](ConnectionId id, const std::string& name, const std::string& data) {
        log.events.emplace_back(id, name, data);
    });
}

void turnContext(boost::asio::io_context& context) {
    // A context that ran out of work is stopped, and poll would then return without running
    // handlers queued since.
    if (context.stopped()) context.restart();
    context.poll();
}

bool turnUntil(const std::function<void()>& turn, const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    // The condition is asked before the first turn, so one that already holds returns true without
    // turning anything.
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        turn();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void turnFor(const std::function<void()>& turn, std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
        turn();
        std::this_thread::sleep_for(1ms);
    }
}

}  // namespace net::testing
