/*
 * Serves one HTTP connection: it reads one request, routes it by path and query, and then either
 * writes one response and closes or hands the socket over as a WebSocket. A polling GET without a
 * sid opens a session; one with a sid may be parked in that session until answerPoll() releases
 * it. The exchange holds the server core weakly and reports to it once, through exchangeDone(),
 * when it gives up the socket. done_ marks that point, and held_ marks a parked poll still owed an
 * answer. The asynchronous calls hold a shared pointer to the exchange, so it has to be owned by
 * one before start().
 */
#include <spdlog/spdlog.h>

#include <map>
#include <utility>

#include "net/engine_io.h"
#include "net/engine_server_core.h"

namespace net::detail {
namespace {

// Limits the header alone; the body is bounded by maxFrameBytes.
constexpr uint32_t kLongestHeader = 8 * 1024;
constexpr std::string_view kEnginePath = "/socket.io/";

// The connectivity probe asks for this page; only its status counts.
constexpr std::string_view kProbePage =
    "<!DOCTYPE html>\n<html><body><p>Tavlomi game server</p></body></html>\n";

// The error bodies that the wire's clients know.
constexpr std::string_view kUnknownTransport = R"({"code":0,"message":"Transport unknown"})";
constexpr std::string_view kUnknownSession = R"({"code":1,"message":"Session ID unknown"})";
constexpr std::string_view kBadRequest = R"({"code":3,"message":"Bad request"})";
constexpr std::string_view kBadVersion = R"({"code":5,"message":"Unsupported protocol version"})";

using Parameters = std::map<std::string, std::string, std::less<>>;

// The query's names and values as sent: the wire's own parameters never need decoding.
Parameters queryParameters(std::string_view query) {
    Parameters parameters;
    while (!query.empty()) {
        // "EIO=3&sid" gives EIO "3" and sid "". Without a further '&' the position is npos, and
        // substr then takes the rest. emplace keeps the first of repeated names.
        const size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        const size_t equals = pair.find('=');
        const std::string_view value = equals == std::string_view::npos ? "" : pair.substr(equals + 1);
        parameters.emplace(std::string(pair.substr(0, equals)), std::string(value));
        query.remove_prefix(amp == std::string_view::npos ? query.size() : amp + 1);
    }
    return parameters;
}

// A missing parameter and an empty one look the same, so "sid=" is handled like a request without
// a sid.
std::string parameter(const Parameters& parameters, std::string_view name) {
    const auto found = parameters.find(name);
    return found == parameters.end() ? std::string() : found->second;
}

}  // namespace

// The core is held weakly because its sessions can hold exchanges through heldPoll; a strong
// pointer back would close a cycle.
HttpExchange::HttpExchange(std::weak_ptr<ServerCore> core, uint64_t serial, tcp::socket socket)
    : core_(std::move(core)), serial_(serial), stream_(std::move(socket)) {}

void HttpExchange::start() {
    const auto core = core_.lock();
    if (!core) return;
    stream_.expires_after(core->options.handshakeTimeout);
    parser_.emplace();
    parser_->header_limit(kLongestHeader);
    parser_->body_limit(core->options.maxFrameBytes);
    http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](error_code ec, size_t) {
        const auto live = self->core_.lock();
        // The server may have stopped, or the exchange been aborted, while the read was pending.
        if (!live || live->stopped || self->done_) return;
        if (ec) {
            spdlog::debug("socket.io server: dropped an unfinished request ({})", ec.message());
            return self->abort();
        }
        self->route(*live);
    });
}

// The views made here point into the parser's request, so they hold only until the parser is
// released.
void HttpExchange::route(ServerCore& core) {
    const Request& request = parser_->get();
    const std::string_view target = request.target();
    const size_t question = target.find('?');
    const std::string_view path = target.substr(0, question);
    const std::string_view query =
        question == std::string_view::npos ? std::string_view() : target.substr(question + 1);
    if (path == "/") {
        if (request.method() != http::verb::get && request.method() != http::verb::head) {
            return respond(http::status::method_not_allowed, "");
        }
        return respond(http::status::ok, std::string(kProbePage), "text/html; charset=UTF-8");
    }
    // Matches "/socket.io/" and also "/socket.io".
    if (path == kEnginePath || path == kEnginePath.substr(0, kEnginePath.size() - 1)) {
        return routeEngine(core, request, query);
    }
    respond(http::status::not_found, "");
}

void HttpExchange::routeEngine(ServerCore& core, const Request& request, std::string_view query) {
    const auto parameters = queryParameters(query);
    if (parameter(parameters, "EIO") != "3") {
        return respond(http::status::bad_request, std::string(kBadVersion));
    }
    const std::string transport = parameter(parameters, "transport");
    const std::string sid = parameter(parameters, "sid");
    // Later steps look the sid up with at(), which throws for an unknown key; this check is what
    // allows that.
    if (!sid.empty() && !core.sessions.contains(sid)) {
        return respond(http::status::bad_request, std::string(kUnknownSession));
    }
    if (transport == "websocket") {
        if (!websocket::is_upgrade(request)) {
            return respond(http::status::bad_request, std::string(kBadRequest));
        }
        // A session can be upgraded only while it is still polling, so a second WebSocket for it
        // is refused. Without a sid the check does not apply, and startPeer gets the empty sid.
        if (!sid.empty() && core.sessions.at(sid).stage != Session::Stage::Polling) {
            return respond(http::status::bad_request, std::string(kBadRequest));
        }
        // Set before the stream is moved away, so that a later finish() or abort() neither touches
        // it nor reports a second time. The request's timeout is lifted too, or it would go along
        // with the stream.
        done_ = true;
        stream_.expires_never();
        core.exchangeDone(serial_);
        return core.startPeer(std::move(stream_), parser_->release(), sid);
    }
    if (transport != "polling") return respond(http::status::bad_request, std::string(kUnknownTransport));
    // Polling carries the handshake only: the first GET opens a session, a later one waits for the upgrade.
    if (request.method() != http::verb::get) {
        return respond(http::status::bad_request, std::string(kBadRequest));
    }
    poll(core, sid);
}

// Answers at once with a new open packet, or with 503 when the core opens no session; for a known
// sid it answers with a noop or parks the exchange.
void HttpExchange::poll(ServerCore& core, const std::string& sid) {
    if (sid.empty()) {
        const auto open = core.openSession();
        if (!open) return respond(http::status::service_unavailable, "");
        return respond(http::status::ok, engine::encodePayload({*open}));
    }
    Session& session = core.sessions.at(sid);
    // After the probe the client has to finish its poll before it can upgrade, so the answer is an
    // immediate noop, "1:6" on the wire.
    if (session.stage == Session::Stage::Probed) {
        return respond(http::status::ok, engine::encodePayload({"6"}));
    }
    // One poll at a time: an earlier one still held is let go.
    if (const auto earlier = std::exchange(session.heldPoll, nullptr)) {
        earlier->answerPoll(engine::encodePayload({"6"}));
    }
    session.heldPoll = shared_from_this();
    held_ = true;
    // The session's own deadline bounds the wait.
    stream_.expires_never();
}

// Does nothing unless the poll is still waiting, so a session may answer an exchange whose
// connection has already been aborted.
void HttpExchange::answerPoll(const std::string& body) {
    if (!held_ || done_) return;
    held_ = false;
    respond(http::status::ok, body);
}

// The response is a member because the write goes on after this returns. It is marked as not kept
// alive, as the exchange reads no second request.
void HttpExchange::respond(http::status status, std::string body, const char* contentType) {
    const Request& request = parser_->get();
    response_ = {status, request.version()};
    response_.set(http::field::content_type, contentType);
    response_.set(http::field::cache_control, "no-store");
    response_.keep_alive(false);
    response_.body() = std::move(body);
    // Sets Content-Length from the body, so it has to run before a HEAD answer's body is cleared.
    response_.prepare_payload();
    // A HEAD answer keeps the length of the page it leaves out.
    if (request.method() == http::verb::head) response_.body().clear();
    // A fresh limit for the write; a parked poll has had its own switched off.
    if (const auto core = core_.lock()) stream_.expires_after(core->options.handshakeTimeout);
    http::async_write(stream_, response_,
                      [self = shared_from_this()](error_code, size_t) { self->finish(); });
}

// Runs after a failed write as well. The sending side is shut down first, so the peer sees the end
// of the answer.
void HttpExchange::finish() {
    if (done_) return;
    error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    abort();
}

// Only the first call has an effect, so exchangeDone() is not repeated for the same serial.
void HttpExchange::abort() {
    if (done_) return;
    done_ = true;
    held_ = false;
    stream_.close();
    if (const auto core = core_.lock()) core->exchangeDone(serial_);
}

}  // namespace net::detail
