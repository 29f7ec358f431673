#pragma once
// The game's connection to the game server, polled by the frame loop: poll() is called once a frame on
// the main thread, moves the connection on without waiting, and runs every callback itself, so callbacks
// only ever run on that thread, from inside poll(). Name lookup, connecting, the handshake and a peer
// that stops answering never hold up a frame.
//
// Callbacks: onConnect once the server has accepted the connection; onClose when an accepted connection
// ends (the server closed it, the network dropped it, or a heartbeat went unanswered); onError when a
// connection cannot be made or the server reports an error. close() and destruction run no callback.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace net {

struct SocketIoClientOptions {
    /// Name lookup, connecting and the whole handshake until the server accepts.
    std::chrono::milliseconds handshakeTimeout{20000};
    /// A bigger frame from the server ends the connection.
    size_t maxFrameBytes = size_t{1024} * 1024;
    /// Bytes waiting to be sent; more ends the connection, as the server is not reading.
    size_t maxQueuedBytes = size_t{4} * 1024 * 1024;
};

class SocketIoClient {
  public:
    using Handler = std::function<void()>;
    using TextHandler = std::function<void(const std::string&)>;

    explicit SocketIoClient(SocketIoClientOptions options = {});
    /// Drops the connection without waiting; no callback runs afterwards.
    ~SocketIoClient();
    SocketIoClient(const SocketIoClient&) = delete;
    SocketIoClient& operator=(const SocketIoClient&) = delete;

    void onConnect(Handler handler);
    /// The raw JSON data of each "message" event, the event that a peer's plain send produces.
    void onMessage(TextHandler handler);
    void onClose(Handler handler);
    /// A short description: "bad url", "lookup failed", "connect failed: ...", "handshake failed: ...",
    /// "timed out", "server error: ...".
    void onError(TextHandler handler);
    /// Registers the handler of an event; it gets the raw JSON text of the event's first argument as the
    /// server sent it (a string literal, an object, a number...), or empty text when there is none.
    /// A later registration for the same name replaces the earlier one.
    void on(std::string eventName, TextHandler handler);

    /// Opens a connection to "http://host:port", dropping any earlier one silently. Every failure,
    /// a malformed URL included, arrives through onError from a later poll().
    void connect(const std::string& url);
    /// Sends the event with `text` as its one argument, a JSON string. False, and nothing is sent or
    /// kept, when not connected or when `text` or `eventName` is not valid UTF-8.
    bool emit(std::string_view eventName, std::string_view text);
    /// Tells the server goodbye and ends the connection; no callback runs for it.
    void close();
    /// Whether the server has accepted the connection and it has not ended.
    bool isConnected() const;

    /// Moves the connection on and delivers its callbacks. A callback may connect, emit, close or
    /// destroy this client; a poll() from inside a callback does nothing.
    void poll();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace net
