/*
 * Takes one client connection from a server address to an open WebSocket and carries packets over
 * it until either side ends it. EngineClient only forwards to a shared Session, which its pending
 * handlers keep alive, so a session can outlast its owner while it says goodbye. Control runs as a
 * chain of completion handlers: lookup or literal address, TCP connect, polling GET, open packet,
 * second connect to the same peer, WebSocket handshake, probe, open. stage_ tells the handlers
 * where that chain stands, and handlers that arrive after Ended do nothing. There is no locking,
 * so calls have to be made where the context's handlers run.
 */
#include "net/engine_client.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <cctype>
#include <deque>
#include <optional>

#include "net/engine_io.h"
#include "net/host_lookup.h"

namespace net::detail {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

// Body limit of the polling answer, 65536 bytes; a longer one fails the read and with it the
// handshake.
constexpr size_t kLongestPollingAnswer = size_t{64} * 1024;
// Time for the whole goodbye, meaning the queued frames and the closing handshake together, before
// the socket is cut.
constexpr auto kCloseGrace = std::chrono::seconds(2);
constexpr std::string_view kProbe = "probe";

// An IPv6 address gets brackets so that its colons stay apart from the port's: "::1" with port
// 3000 gives "[::1]:3000", a plain name gives "name:3000".
std::string hostHeader(const sio::ServerAddress& address) {
    const bool v6 = address.host.find(':') != std::string::npos;
    return (v6 ? "[" + address.host + "]" : address.host) + ':' + std::to_string(address.port);
}

// The sid goes into a query string; the server's are URL-safe already, but it is the server's text.
std::string percentEncoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // isalnum is undefined for negative values, which a plain char may hold, and the shifts
        // below need 0 to 255. A slash, 0x2F, comes out as "%2F".
        const auto byte = static_cast<unsigned char>(c);
        if ((std::isalnum(byte) != 0) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0xF];
        }
    }
    return encoded;
}

}  // namespace

// The state of one connection. It must be owned by a shared_ptr before start(), because the
// handlers take shared_from_this(). Emptying events_ is how it falls silent: the remaining
// handlers may still run, but have nobody to report to.
class EngineClient::Session : public std::enable_shared_from_this<Session> {
  public:
    Session(asio::io_context& context, HostLookup& lookup, const SocketIoClientOptions& options,
            sio::ServerAddress address, EngineClientEvents events)
        : context_(context),
          lookup_(lookup),
          options_(options),
          address_(std::move(address)),
          events_(std::move(events)),
          polling_(context),
          deadline_(context),
          pingTimer_(context),
          pongTimer_(context) {}

    // One deadline spans lookup, both connects, both handshakes, the probe and the wait for
    // established(); no step has a limit of its own.
    void start() {
        deadline_.expires_after(options_.handshakeTimeout);
        // The flags, not the cancellation, decide: a cancelled timer's handler may already be on its way.
        deadline_.async_wait([self = shared_from_this()](error_code ec) {
            if (!ec && !self->established_ && !self->closing_) self->end("timed out");
        });
        // A host that parses as an IP address needs no lookup. The connect is posted, so it starts
        // from the context and not inside this call.
        error_code ec;
        const auto address = asio::ip::make_address(address_.host, ec);
        if (!ec) {
            asio::post(context_, [self = shared_from_this(), address] {
                self->connectPolling({tcp::endpoint(address, self->address_.port)});
            });
            return;
        }
        // The lookup holds the session weakly, so a slow answer cannot keep an abandoned session
        // alive; until then the deadline's handler holds it.
        lookup_.start(address_.host, [weak = weak_from_this()](const LookupResult& result) {
            if (const auto self = weak.lock()) self->resolved(result);
        });
    }

    void send(const std::string& data) {
        if (stage_ == Stage::Open && !closing_) {
            queue(engine::encodePacket(engine::PacketType::Message, data));
        }
    }

    // Reaching Stage::Open does not stop the deadline, only this call does. A server that upgrades
    // but is never accepted by the layer above therefore still times out.
    void established() {
        established_ = true;
        deadline_.cancel();
    }

    // Events go first, so nothing that happens during the goodbye is reported. Before the probe
    // stage there is no finished WebSocket to close, and the session just stops.
    void close() {
        events_ = {};
        if (stage_ != Stage::Open && stage_ != Stage::Probe) {
            abandon();
            return;
        }
        closing_ = true;
        // Setting a new expiry cancels the handshake wait on the same timer; closing_, set just
        // before, stops that wait's handler if it was already queued.
        deadline_.expires_after(kCloseGrace);
        deadline_.async_wait([self = shared_from_this()](error_code ec) {
            if (!ec) self->abandon();
        });
        // With a write under way, its handler sends the rest of the queue and then closes, since
        // no data may follow a close frame.
        if (!writing_) closeWebSocket();
    }

    // Can be called repeatedly. Closing the sockets makes pending operations complete with errors,
    // so Ended is set before that and their handlers find it. ws_ is closed but not destroyed,
    // because those operations still refer to it.
    void abandon() {
        events_ = {};
        stage_ = Stage::Ended;
        deadline_.cancel();
        pingTimer_.cancel();
        pongTimer_.cancel();
        polling_.close();
        if (ws_) beast::get_lowest_layer(*ws_).close();
    }

  private:
    // Connecting covers the lookup and the first connect, Upgrading the second connect and the
    // WebSocket handshake. Frames can be queued only in Probe and Open, when ws_ is ready for
    // them; Ended is final.
    enum class Stage { Connecting, Polling, Upgrading, Probe, Open, Ended };

    // Reports the end once, from a handler of its own, and stops everything.
    void end(std::string reason) {
        if (stage_ == Stage::Ended) return;
        spdlog::debug("socket.io client: connection ended ({})", reason);
        // Taken out before abandon() empties events_, or there would be nothing left to call.
        auto ended = std::move(events_.ended);
        abandon();
        if (ended) {
            asio::post(context_, [ended = std::move(ended), reason = std::move(reason)] { ended(reason); });
        }
    }

    // True tells the handler to return. The stage is checked before the error, so errors caused by
    // abandon() are not reported as failures, and a success that comes too late is ignored as
    // well.
    bool failed(const error_code& ec, std::string_view what) {
        if (stage_ == Stage::Ended) return true;
        if (!ec) return false;
        end(std::string(what) + ": " + ec.message());
        return true;
    }

    // Addresses that do not parse are skipped; the lookup counts as failed only when none is left.
    void resolved(const LookupResult& result) {
        if (stage_ == Stage::Ended) return;
        std::vector<tcp::endpoint> endpoints;
        error_code ec;
        for (const std::string& text : result.addresses) {
            const auto address = asio::ip::make_address(text, ec);
            if (!ec) endpoints.emplace_back(address, address_.port);
        }
        if (endpoints.empty()) return end("lookup failed");
        connectPolling(endpoints);
    }

    void connectPolling(const std::vector<tcp::endpoint>& endpoints) {
        if (stage_ == Stage::Ended) return;
        polling_.async_connect(endpoints,
                               [self = shared_from_this()](error_code ec, const tcp::endpoint& peer) {
                                   if (self->failed(ec, "connect failed")) return;
                                   // Kept for the WebSocket connect: a name may resolve to several
                                   // servers, and the sid is known to the one that issued it.
                                   self->peer_ = peer;
                                   self->requestOpen();
                               });
    }

    // Asks for a session with a single GET; "close" fits, as no second request uses this
    // connection. The request, buffer and parser are members because the asynchronous calls use
    // them after this method has returned.
    void requestOpen() {
        stage_ = Stage::Polling;
        request_ = {http::verb::get, "/socket.io/?EIO=3&transport=polling&b64=1", 11};
        request_.set(http::field::host, hostHeader(address_));
        request_.set(http::field::connection, "close");
        http::async_write(polling_, request_, [self = shared_from_this()](error_code ec, size_t) {
            if (self->failed(ec, "handshake failed")) return;
            self->answer_.emplace();
            self->answer_->body_limit(kLongestPollingAnswer);
            http::async_read(self->polling_, self->buffer_, *self->answer_,
                             [self](error_code readError, size_t) {
                                 if (self->failed(readError, "handshake failed")) return;
                                 self->takeOpen(self->answer_->get());
                             });
        });
    }

    // Accepts the answer only if it is a 200 whose first packet is a valid open packet offering
    // "websocket", as this client does not go on polling.
    void takeOpen(const http::response<http::string_body>& answer) {
        if (answer.result() != http::status::ok) {
            return end("handshake failed: HTTP " + std::to_string(answer.result_int()));
        }
        const auto packets = engine::decodePayload(answer.body());
        // front() is valid here because decodePayload gives nullopt, not an empty list, for an
        // empty body.
        if (!packets || packets->front().type != engine::PacketType::Open) {
            return end("handshake failed: no open packet");
        }
        const auto open = engine::parseOpen(packets->front().data);
        if (!open) return end("handshake failed: bad open packet");
        if (std::find(open->upgrades.begin(), open->upgrades.end(), "websocket") == open->upgrades.end()) {
            return end("handshake failed: no websocket upgrade");
        }
        open_ = *open;
        // The server may add packets behind the open packet. Messages wait in early_ until opened
        // hands them over, a close ends the attempt, other types are ignored.
        for (auto packet = packets->begin() + 1; packet != packets->end(); ++packet) {
            if (packet->type == engine::PacketType::Close) return end("closed by server");
            if (packet->type == engine::PacketType::Message) early_.push_back(packet->data);
        }
        polling_.close();
        connectWebSocket();
    }

    void connectWebSocket() {
        stage_ = Stage::Upgrading;
        ws_.emplace(context_);
        // A longer message makes the read fail with message_too_big, which readNext() reports as
        // "frame too big".
        ws_->read_message_max(options_.maxFrameBytes);
        beast::get_lowest_layer(*ws_).async_connect(peer_, [self = shared_from_this()](error_code ec) {
            if (self->failed(ec, "connect failed")) return;
            // Events are small and answer one another: sent at once, not held back for a fuller packet.
            error_code optionError;
            beast::get_lowest_layer(*self->ws_).socket().set_option(tcp::no_delay(true), optionError);
            const std::string target =
                "/socket.io/?EIO=3&transport=websocket&sid=" + percentEncoded(self->open_.sid);
            self->ws_->async_handshake(hostHeader(self->address_), target, [self](error_code handshakeError) {
                if (self->failed(handshakeError, "handshake failed")) return;
                self->stage_ = Stage::Probe;
                // Starts the one read loop of the connection; each completed read starts the next,
                // so two reads never overlap.
                self->readNext();
                self->queue(engine::encodePacket(engine::PacketType::Ping, kProbe));
            });
        });
    }

    void readNext() {
        ws_->async_read(frame_, [self = shared_from_this()](error_code ec, size_t) {
            if (self->stage_ == Stage::Ended) return;
            if (ec == websocket::error::closed) return self->end("closed by server");
            if (ec == websocket::error::message_too_big) return self->end("frame too big");
            if (self->failed(ec, "connection lost")) return;
            std::string text = beast::buffers_to_string(self->frame_.data());
            // async_read appends to the buffer, so without this the next text would begin with the
            // old one. The text was copied out before.
            self->frame_.consume(self->frame_.size());
            // Binary messages are read and dropped.
            if (self->ws_->got_text()) self->take(text);
            // take() may have ended the session through a callback or a close packet.
            if (self->stage_ != Stage::Ended) self->readNext();
        });
    }

    // A packet that does not parse is dropped and the connection goes on. During the probe each
    // packet goes to takeProbeAnswer(), so no message reaches the layer above before opened.
    void take(const std::string& text) {
        auto packet = engine::parsePacket(text);
        if (!packet) return spdlog::debug("socket.io client: dropped a malformed packet");
        if (stage_ == Stage::Probe) return takeProbeAnswer(*packet);
        switch (packet->type) {
            case engine::PacketType::Ping:
                return queue(engine::encodePacket(engine::PacketType::Pong, packet->data));
            case engine::PacketType::Pong:
                return heartbeatAnswered();
            case engine::PacketType::Message:
                // A copy: the layer above may close this session, which clears events_, from the call.
                if (const auto message = events_.message) message(std::move(packet->data));
                return;
            case engine::PacketType::Close:
                return end("closed by server");
            default:
                return;
        }
    }

    // "2probe" went out and "3probe" must come back. A noop may come first and leaves the wait
    // running; anything else ends the handshake.
    void takeProbeAnswer(const engine::Packet& packet) {
        if (packet.type == engine::PacketType::Noop) return;
        if (packet.type != engine::PacketType::Pong || packet.data != kProbe) {
            return end("handshake failed: no probe answer");
        }
        // Queued before opened is called, so that the upgrade packet precedes whatever the
        // callback sends.
        queue(engine::encodePacket(engine::PacketType::Upgrade));
        stage_ = Stage::Open;
        schedulePing();
        if (const auto opened = events_.opened) opened(std::move(early_));
    }

    // Heartbeats: a ping every interval; a ping unanswered within the timeout ends the connection. The
    // serial tells a timer that fired before its cancellation from a current one.
    void schedulePing() {
        pingTimer_.expires_after(open_.pingInterval);
        // With heartbeat_ at 4, the ping and its pong timer carry 4. The answer raises it to 5, so
        // a timeout handler of that ping, even one already queued, no longer matches.
        pingTimer_.async_wait([self = shared_from_this(), serial = heartbeat_](error_code ec) {
            if (ec || serial != self->heartbeat_ || self->stage_ != Stage::Open) return;
            self->queue(engine::encodePacket(engine::PacketType::Ping));
            self->pongTimer_.expires_after(self->open_.pingTimeout);
            self->pongTimer_.async_wait([self, serial](error_code timerError) {
                if (!timerError && serial == self->heartbeat_) self->end("ping timeout");
            });
        });
    }

    // A pong counts whether or not a ping was waiting for it. schedulePing() sets the ping timer
    // anew, which replaces a wait still pending.
    void heartbeatAnswered() {
        ++heartbeat_;
        pongTimer_.cancel();
        schedulePing();
    }

    // Frames leave in the order queued, one write at a time. The limit counts the frame being
    // written too: at a limit of 100 with 90 queued, 10 more bytes fit and 11 end the connection.
    void queue(std::string frame) {
        if (stage_ == Stage::Ended) return;
        if (queuedBytes_ + frame.size() > options_.maxQueuedBytes) return end("send queue full");
        queuedBytes_ += frame.size();
        outgoing_.push_back(std::move(frame));
        if (!writing_) writeNext();
    }

    void writeNext() {
        writing_ = true;
        ws_->text(true);
        // The buffer only points at the front string, so it stays in the deque until the write is
        // done; push_back on a deque does not move existing elements.
        ws_->async_write(asio::buffer(outgoing_.front()), [self = shared_from_this()](error_code ec, size_t) {
            self->writing_ = false;
            if (self->failed(ec, "connection lost")) return;
            self->queuedBytes_ -= self->outgoing_.front().size();
            self->outgoing_.pop_front();
            if (!self->outgoing_.empty()) {
                self->writeNext();
            } else if (self->closing_) {
                self->closeWebSocket();
            }
        });
    }

    // The result does not matter: closed cleanly or not, abandon() then stops the timers and
    // releases the socket.
    void closeWebSocket() {
        ws_->async_close(websocket::close_code::normal,
                         [self = shared_from_this()](error_code) { self->abandon(); });
    }

    asio::io_context& context_;
    HostLookup& lookup_;
    // A copy, since the session may outlive the caller's options.
    SocketIoClientOptions options_;
    sio::ServerAddress address_;
    EngineClientEvents events_;
    Stage stage_ = Stage::Connecting;
    bool established_ = false;
    bool closing_ = false;

    beast::tcp_stream polling_;
    tcp::endpoint peer_;
    beast::flat_buffer buffer_;
    http::request<http::empty_body> request_;
    std::optional<http::response_parser<http::string_body>> answer_;
    engine::OpenParameters open_;
    std::vector<std::string> early_;

    std::optional<websocket::stream<beast::tcp_stream>> ws_;
    beast::flat_buffer frame_;
    std::deque<std::string> outgoing_;
    // The sum of the sizes in outgoing_, including the frame being written.
    size_t queuedBytes_ = 0;
    bool writing_ = false;

    // Serves the handshake first and the goodbye later, never both at once.
    asio::steady_timer deadline_;
    asio::steady_timer pingTimer_;
    asio::steady_timer pongTimer_;
    uint64_t heartbeat_ = 0;
};

EngineClient::EngineClient(asio::io_context& context, HostLookup& lookup,
                           const SocketIoClientOptions& options, sio::ServerAddress address,
                           EngineClientEvents events)
    : session_(std::make_shared<Session>(context, lookup, options, std::move(address), std::move(events))) {
    // Not done in Session's constructor, where shared_from_this() does not work yet.
    session_->start();
}

EngineClient::~EngineClient() {  // NOLINT(bugprone-exception-escape): see the declaration
    if (session_) session_->abandon();
}

void EngineClient::send(const std::string& data) {
    if (session_) session_->send(data);
}

void EngineClient::established() {
    if (session_) session_->established();
}

void EngineClient::close() {
    // The session finishes its goodbye on its own, kept by its handlers, and reports nothing.
    if (session_) session_->close();
    // Letting go here keeps the destructor from cutting the goodbye short, and turns later calls
    // into no-ops.
    session_.reset();
}

}  // namespace net::detail
