/*
 * Runs one event connection at a time on top of a transport client, driven entirely by poll().
 * Transport events parse packets and update the connection state at once, but user handlers are
 * only queued. After poll() has run the context, it delivers that queue, so a handler may connect,
 * close or destroy the client without pulling the transport from under its own event. Nothing here
 * is locked, so the methods must be called from one thread.
 */
#include "net/socket_io_client.h"

#include <spdlog/spdlog.h>

#include <boost/asio/io_context.hpp>
#include <deque>
#include <optional>
#include <unordered_map>

#include "net/engine_client.h"
#include "net/host_lookup.h"
#include "net/socket_io.h"
#include "net/wire_json.h"

namespace net {

struct SocketIoClient::Impl {
    // Declared in this order so that lookups and the connection go before the context they live in.
    SocketIoClientOptions options;
    boost::asio::io_context context;
    detail::HostLookup lookup{context};
    std::unique_ptr<detail::EngineClient> engine;
    // Connections that ended inside one of their own events, kept until poll() has finished
    // running the context.
    std::vector<std::unique_ptr<detail::EngineClient>> retired;
    // Callbacks wait here until poll() has run the context; a callback never runs inside the transport.
    std::deque<std::function<void()>> pending;
    // Goes up with each drop(); the transport callbacks compare it with the value they captured,
    // so those of an older connection do nothing.
    uint64_t generation = 0;
    bool connected = false;
    bool delivering = false;
    // poll() keeps its own reference to this flag, so it can still read it after a callback has
    // destroyed the Impl.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    Handler connectHandler;
    TextHandler messageHandler;
    Handler closeHandler;
    TextHandler errorHandler;
    std::unordered_map<std::string, TextHandler> handlers;

    explicit Impl(SocketIoClientOptions chosen) : options(chosen) {}
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl() {
        *alive = false;
        engine.reset();
        retired.clear();
    }

    void later(std::function<void()> callback) { pending.push_back(std::move(callback)); }

    // The handler is looked up at delivery, so one set after a failed connect() but before the
    // next poll() still gets the text. Without a handler the text is lost.
    void reportError(std::string text) {
        later([this, text = std::move(text)] {
            if (errorHandler) errorHandler(text);
        });
    }

    // Drops the current connection and everything it still had to deliver.
    void drop() {
        // Must change even when there is no engine, since a retired one may still have events
        // under way.
        ++generation;
        engine.reset();
        pending.clear();
        connected = false;
    }

    void connect(const std::string& url) {
        // Comes before the URL is parsed, so a bad URL also ends the current connection and
        // discards its undelivered events.
        drop();
        const auto address = sio::parseServerUrl(url);
        if (!address) {
            spdlog::debug("socket.io client: bad url");
            return reportError("bad url");
        }
        // An event of a connection that was dropped since, already on its way, must not touch this one.
        const uint64_t current = generation;
        engine = std::make_unique<detail::EngineClient>(
            context, lookup, options, *address,
            detail::EngineClientEvents{
                .opened =
                    [this, current](const std::vector<std::string>& early) {
                        if (current == generation) {
                            opened(early);
                        }
                    },
                .message =
                    [this, current](const std::string& data) {
                        if (current == generation) take(data);
                    },
                .ended =
                    [this, current](std::string reason) {
                        if (current == generation) {
                            ended(std::move(reason));
                        }
                    },
            });
    }

    // Messages that arrived along with the opening go through take() in order, as later ones do;
    // the server's Connect packet may be among them.
    void opened(const std::vector<std::string>& early) {
        for (const std::string& data : early) take(data);
    }

    // Runs inside the transport's own events, which must not destroy it: it goes after the context's turn.
    void ended(std::string reason) {
        // Read before it is cleared, because it decides who hears of the end: closeHandler,
        // without the reason, if the server had accepted us, otherwise errorHandler with the
        // reason.
        const bool wasConnected = connected;
        connected = false;
        if (engine) retired.push_back(std::move(engine));
        if (wasConnected) {
            later([this] {
                if (closeHandler) closeHandler();
            });
        } else {
            reportError(std::move(reason));
        }
    }

    // A malformed packet, or one for another namespace, is skipped and the connection stays up.
    void take(const std::string& data) {
        const auto packet = sio::parsePacket(data);
        if (!packet) return spdlog::debug("socket.io client: dropped a malformed packet");
        if (packet->nsp != "/") return;
        switch (packet->type) {
            case sio::PacketType::Connect:
                return accepted();
            case sio::PacketType::Disconnect:
                // Must come before ended(), which moves `engine` away and leaves it null.
                if (engine) engine->close();
                return ended("disconnected by server");
            case sio::PacketType::Event:
                return event(packet->body);
            case sio::PacketType::Error:
                spdlog::debug("socket.io client: the server reported an error");
                // A body that is a JSON string is shown unquoted: "full" in quotes gives the text
                // server error: full. Other bodies are passed on as raw text. The connection state
                // does not change here.
                return reportError("server error: " +
                                   wire_json::unquote(packet->body).value_or(packet->body));
            default:
                return;  // acknowledgements and binary packets: the game uses neither
        }
    }

    void accepted() {
        // A repeated Connect packet would otherwise run connectHandler again.
        if (connected || !engine) return;
        // Set before the callback is queued, so connectHandler can already emit().
        connected = true;
        engine->established();
        spdlog::debug("socket.io client: connected");
        later([this] {
            if (connectHandler) connectHandler();
        });
    }

    // The parsed event moves into the callback and its handler is found by name only at delivery,
    // so on() still takes effect for events that are waiting. An event named "message" goes to
    // messageHandler as well as to a handler of that name.
    void event(const std::string& body) {
        auto parsed = sio::parseEvent(body, sio::kDefaultMaxDepth);
        if (!parsed) return spdlog::debug("socket.io client: dropped a malformed event");
        later([this, event = std::move(*parsed)] {
            if (const auto handler = handlers.find(event.name);
                handler != handlers.end() && handler->second) {
                handler->second(event.data);
            }
            if (event.name == "message" && messageHandler) messageHandler(event.data);
        });
    }

    // The text always travels as a JSON string, even if it holds JSON itself: {"a":"1"} is sent as
    // "{\"a\":\"1\"}". False means that nothing was sent, because the server has not accepted the
    // connection or the name or text could not be encoded; true means only that the engine took
    // the packet.
    bool emit(std::string_view name, std::string_view text) const {
        if (!connected || !engine) return false;
        const auto argument = wire_json::quote(text);
        const auto packet = argument ? sio::encodeEvent(name, *argument) : std::nullopt;
        if (!packet) return false;
        engine->send(*packet);
        return true;
    }

    // An attempt not yet accepted is dropped without a Disconnect packet. closeHandler does not
    // run for a close made here, since drop() empties the queue.
    void close() {
        if (engine && connected) {
            engine->send(std::string(1, static_cast<char>(sio::PacketType::Disconnect)));
            engine->close();
            spdlog::debug("socket.io client: closed");
        }
        drop();
    }

    void poll() {
        // A poll() from inside a handler returns at once, leaving the rest of the queue to the
        // outer call.
        if (delivering) return;
        // An io_context that runs out of work stops, and its poll() then does nothing until it is
        // restarted.
        if (context.stopped()) context.restart();
        context.poll();
        // No transport event is on the stack any more, so ended connections can be destroyed.
        retired.clear();
        const std::shared_ptr<bool> stillAlive = alive;
        delivering = true;
        // The flag is tested first because `pending` is gone once a callback has destroyed the
        // client. Callbacks queued during the loop are delivered in this same call.
        while (*stillAlive && !pending.empty()) {
            // Moved out before the call, because connect() or close() inside the callback clears
            // the queue and would destroy the function while it runs.
            const std::function<void()> callback = std::move(pending.front());
            pending.pop_front();
            callback();
        }
        if (*stillAlive) delivering = false;
    }
};

SocketIoClient::SocketIoClient(SocketIoClientOptions options) : impl_(std::make_unique<Impl>(options)) {}

SocketIoClient::~SocketIoClient() = default;

// Handlers belong to the client, not to a connection: they survive drop() and apply to the next
// connect() too.
void SocketIoClient::onConnect(Handler handler) {
    impl_->connectHandler = std::move(handler);
}

void SocketIoClient::onMessage(TextHandler handler) {
    impl_->messageHandler = std::move(handler);
}

void SocketIoClient::onClose(Handler handler) {
    impl_->closeHandler = std::move(handler);
}

void SocketIoClient::onError(TextHandler handler) {
    impl_->errorHandler = std::move(handler);
}

// One handler per name: a second call replaces the first, and an empty handler turns the event
// off.
void SocketIoClient::on(std::string eventName, TextHandler handler) {
    impl_->handlers[std::move(eventName)] = std::move(handler);
}

void SocketIoClient::connect(const std::string& url) {
    impl_->connect(url);
}

bool SocketIoClient::emit(std::string_view eventName, std::string_view text) {
    return impl_->emit(eventName, text);
}

void SocketIoClient::close() {
    impl_->close();
}

// Turns true when the server's Connect packet is read, which is before connectHandler runs.
bool SocketIoClient::isConnected() const {
    return impl_->connected;
}

void SocketIoClient::poll() {
    impl_->poll();
}

}  // namespace net
