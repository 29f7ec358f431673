#include <spdlog/spdlog.h>

#include <algorithm>

#include "net/engine_io.h"
#include "net/engine_server_core.h"

namespace net::detail {
namespace {

constexpr auto kCloseGrace = std::chrono::seconds(2);
constexpr std::string_view kProbe = "probe";

}  // namespace

WsPeer::WsPeer(std::weak_ptr<ServerCore> core, ConnectionId id, beast::tcp_stream stream, std::string sid)
    : core_(std::move(core)),
      id_(id),
      sid_(std::move(sid)),
      ws_(std::move(stream)),
      handshakeTimer_(ws_.get_executor()),
      silenceTimer_(ws_.get_executor()) {}

void WsPeer::start(Request request) {
    const auto core = core_.lock();
    if (!core) return;
    const SocketIoServerOptions& options = core->options;
    tokens_ = options.messageBurst;
    refilled_ = std::chrono::steady_clock::now();
    ws_.read_message_max(options.maxFrameBytes);
    ws_.set_option(
        websocket::stream_base::timeout{options.handshakeTimeout, websocket::stream_base::none(), false});
    handshakeTimer_.expires_after(options.handshakeTimeout);
    handshakeTimer_.async_wait([self = shared_from_this()](error_code ec) {
        if (!ec && !self->isOpen()) self->end("handshake timed out");
    });
    request_ = std::move(request);
    ws_.async_accept(request_, [self = shared_from_this()](error_code ec) {
        const auto live = self->core_.lock();
        if (!live || self->stage_ == Stage::Ended) return;
        if (ec) return self->end("websocket accept failed");
        self->accepted(*live);
    });
}

void WsPeer::accepted(ServerCore& core) {
    request_ = {};
    readNext();
    armSilenceTimer();
    if (sid_.empty()) {
        // A WebSocket without a polling handshake gets its open packet here and is open at once.
        stage_ = Stage::Open;
        handshakeTimer_.cancel();
        send(core.openPacket(core.newSid(), false));
        core.peerOpened(id_);
        return;
    }
    stage_ = Stage::AwaitProbe;
    if (!outgoing_.empty() && !writing_) writeNext();
}

void WsPeer::readNext() {
    ws_.async_read(frame_, [self = shared_from_this()](error_code ec, size_t) {
        const auto core = self->core_.lock();
        if (!core || self->stage_ == Stage::Ended) return;
        if (ec == websocket::error::closed) return self->end("closed by peer");
        if (ec == websocket::error::message_too_big) return self->end("frame too big");
        if (ec) return self->end("connection lost");
        ++self->framesSeen_;
        if (!self->withinRate(*core)) return self->end("too many messages");
        if (!self->ws_.got_text()) return self->end("binary frame");
        const std::string text = beast::buffers_to_string(self->frame_.data());
        self->frame_.consume(self->frame_.size());
        self->take(*core, text);
        if (self->stage_ != Stage::Ended) self->readNext();
    });
}

void WsPeer::take(ServerCore& core, const std::string& text) {
    const auto packet = engine::parsePacket(text);
    if (!packet) return end("malformed packet");
    switch (packet->type) {
        case engine::PacketType::Ping:
            if (stage_ == Stage::AwaitProbe) {
                if (packet->data != kProbe) return end("no probe");
                stage_ = Stage::AwaitUpgrade;
                send(engine::encodePacket(engine::PacketType::Pong, kProbe));
                return core.peerProbed(sid_);
            }
            send(engine::encodePacket(engine::PacketType::Pong, packet->data));
            return;
        case engine::PacketType::Upgrade:
            if (stage_ != Stage::AwaitUpgrade) return end("unexpected upgrade");
            stage_ = Stage::Open;
            handshakeTimer_.cancel();
            return core.peerOpened(id_);
        case engine::PacketType::Message:
            if (stage_ != Stage::Open) return end("message before the upgrade");
            return core.peerMessage(id_, packet->data);
        case engine::PacketType::Close:
            return end("closed by peer");
        case engine::PacketType::Noop:
        case engine::PacketType::Pong:
            return;
        case engine::PacketType::Open:
            return end("unexpected open packet");
    }
}

// A token bucket: each frame takes a token, tokens come back at the configured rate up to the burst.
bool WsPeer::withinRate(const ServerCore& core) {
    const auto now = std::chrono::steady_clock::now();
    const double elapsed = std::chrono::duration<double>(now - refilled_).count();
    tokens_ = std::min(core.options.messageBurst, tokens_ + elapsed * core.options.messagesPerSecond);
    refilled_ = now;
    if (tokens_ < 1) return false;
    tokens_ -= 1;
    return true;
}

// A peer that sent nothing for a whole ping interval and timeout has stopped its heartbeats. Checked
// once per period rather than reset per frame, so such a peer goes within one to two periods.
void WsPeer::armSilenceTimer() {
    const auto core = core_.lock();
    if (!core) return;
    silenceTimer_.expires_after(core->options.pingInterval + core->options.pingTimeout);
    silenceTimer_.async_wait([self = shared_from_this(), seen = framesSeen_](error_code ec) {
        if (ec || self->stage_ == Stage::Ended) return;
        if (self->framesSeen_ == seen) return self->end("ping timeout");
        self->armSilenceTimer();
    });
}

bool WsPeer::send(std::string frame) {
    if (stage_ == Stage::Ended || closing_) return false;
    const auto core = core_.lock();
    if (!core) return false;
    if (queuedBytes_ + frame.size() > core->options.maxQueuedBytes) {
        end("peer not reading");
        return false;
    }
    queuedBytes_ += frame.size();
    outgoing_.push_back(std::move(frame));
    if (!writing_ && stage_ != Stage::Accepting) writeNext();
    return true;
}

void WsPeer::writeNext() {
    writing_ = true;
    ws_.text(true);
    ws_.async_write(asio::buffer(outgoing_.front()), [self = shared_from_this()](error_code ec, size_t) {
        self->writing_ = false;
        if (self->stage_ == Stage::Ended) return;
        if (ec) return self->end("connection lost");
        self->queuedBytes_ -= self->outgoing_.front().size();
        self->outgoing_.pop_front();
        if (!self->outgoing_.empty()) {
            self->writeNext();
        } else if (self->closing_) {
            self->closeWebSocket();
        }
    });
}

void WsPeer::closeGracefully() {
    if (stage_ == Stage::Ended || closing_) return;
    if (stage_ == Stage::Accepting) return end("closed");
    closing_ = true;
    handshakeTimer_.expires_after(kCloseGrace);
    handshakeTimer_.async_wait([self = shared_from_this()](error_code ec) {
        if (!ec) self->end("close timed out");
    });
    if (!writing_) closeWebSocket();
}

void WsPeer::closeWebSocket() {
    ws_.async_close(websocket::close_code::normal,
                    [self = shared_from_this()](error_code) { self->end("closed"); });
}

void WsPeer::end(const char* reason) {
    if (stage_ == Stage::Ended) return;
    const bool wasOpen = stage_ == Stage::Open;
    stage_ = Stage::Ended;
    handshakeTimer_.cancel();
    silenceTimer_.cancel();
    // The queue stays until this peer goes: a write still in flight points into its front.
    beast::get_lowest_layer(ws_).close();
    spdlog::debug("socket.io server: connection {} ended ({})", id_, reason);
    if (const auto core = core_.lock()) core->peerEnded(id_, sid_, wasOpen);
}

}  // namespace net::detail
