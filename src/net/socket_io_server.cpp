/*
 * Translates between the engine's per-connection text messages and named events. Inward, the
 * engine reports an opening, a message or a closing by connection id, and Impl answers it, parses
 * it or passes it to the owner's handler. Outward, emit() and disconnect() build a packet and hand
 * it to the same engine. Both directions share one Impl without a lock, which is why calls belong
 * on the io_context that drives the engine.
 */
#include "net/socket_io_server.h"

#include <spdlog/spdlog.h>

#include "net/engine_server.h"
#include "net/socket_io.h"

namespace net {

struct SocketIoServer::Impl {
    SocketIoServerOptions options;
    ConnectHandler connectHandler;
    EventHandler eventHandler;
    DisconnectHandler disconnectHandler;
    // Last: its events reach back into the handlers above, and it goes first.
    detail::EngineServer engine;

    // The lambdas capture `this`, so an Impl has to stay at one address, which its unique_ptr
    // provides. `engine` is built from the `options` member because `chosen` has been moved from
    // by then.
    Impl(boost::asio::io_context& context, SocketIoServerOptions chosen)
        : options(std::move(chosen)),
          engine(context, options,
                 detail::EngineServerEvents{
                     .opened = [this](ConnectionId id) { opened(id); },
                     .message = [this](ConnectionId id, const std::string& data) { take(id, data); },
                     .closed = [this](ConnectionId id) { closed(id); },
                 }) {}

    void opened(ConnectionId id) {
        // Sent before the handler runs, so that whatever the handler emits follows the accepting
        // packet.
        engine.send(id, std::string(1, static_cast<char>(sio::PacketType::Connect)));
        if (connectHandler) connectHandler(id);
    }

    void closed(ConnectionId id) const {
        spdlog::debug("socket.io server: connection {} closed", id);
        if (disconnectHandler) disconnectHandler(id);
    }

    void take(ConnectionId id, const std::string& data) {
        const auto packet = sio::parsePacket(data);
        if (!packet) return engine.drop(id, "malformed packet");
        switch (packet->type) {
            case sio::PacketType::Event: {
                // An event for another namespace is ignored and the connection stays, whereas text
                // that does not parse ends it.
                if (packet->nsp != "/") return;
                const auto event = sio::parseEvent(packet->body, options.maxJsonDepth);
                if (!event) return engine.drop(id, "malformed event");
                if (eventHandler) eventHandler(id, event->name, event->data);
                return;
            }
            case sio::PacketType::Disconnect:
                if (packet->nsp == "/") engine.close(id);
                return;
            case sio::PacketType::Connect:
            case sio::PacketType::Ack:
                return;  // the one namespace is joined on opening; the game asks for no acknowledgements
            default:
                return engine.drop(id, "unsupported packet");
        }
    }
};

SocketIoServer::SocketIoServer(boost::asio::io_context& context, SocketIoServerOptions options)
    : impl_(std::make_unique<Impl>(context, std::move(options))) {}

SocketIoServer::~SocketIoServer() = default;

void SocketIoServer::onConnect(ConnectHandler handler) {
    impl_->connectHandler = std::move(handler);
}

void SocketIoServer::onEvent(EventHandler handler) {
    impl_->eventHandler = std::move(handler);
}

void SocketIoServer::onDisconnect(DisconnectHandler handler) {
    impl_->disconnectHandler = std::move(handler);
}

bool SocketIoServer::emit(ConnectionId connection, std::string_view name, std::string_view jsonData) {
    const auto packet = sio::encodeEvent(name, jsonData, impl_->options.maxJsonDepth);
    // An invalid name or data gives no packet, and `&&` then skips the send.
    return packet && impl_->engine.send(connection, *packet);
}

void SocketIoServer::disconnect(ConnectionId connection) {
    // The goodbye has to reach the engine before the close. The result of send() is ignored, so
    // the close follows either way.
    impl_->engine.send(connection, std::string(1, static_cast<char>(sio::PacketType::Disconnect)));
    impl_->engine.close(connection);
}

uint16_t SocketIoServer::port() const {
    return impl_->engine.port();
}

size_t SocketIoServer::connectionCount() const {
    return impl_->engine.openConnections();
}

}  // namespace net
