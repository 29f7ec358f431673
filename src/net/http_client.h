#pragma once
// HTTP GET requests that never block the frame: the frame loop calls poll() once a frame on the main
// thread, poll() moves every transfer on without waiting and calls the finished ones' callbacks itself,
// so callbacks always run on the main thread, from inside poll().
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace net {

struct HttpRequest {
    std::string url;
    double timeoutSeconds = 30;                  // the whole transfer, name lookup and connect included
    size_t maxBytes = size_t{16} * 1024 * 1024;  // a bigger body fails, whether announced or received
    bool httpOnly = true;                        // only http and https, for the first URL and every redirect
    int maxRedirects = 5;
};

struct HttpResponse {
    bool ok = false;  // the transfer finished and the status is 2xx
    long status = 0;  // 0 when no response arrived
    std::vector<uint8_t> body;
    std::string error;  // empty when ok: "<kind>: <detail>", e.g. "timed out: ..." or "HTTP 404"
};

/// Names one request of one client; never 0.
using RequestId = uint64_t;

class HttpClient {
  public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    /// Cancels every pending request: no callback runs after destruction, and none waits for a name lookup.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts a request; `done` runs exactly once, from a later poll(), unless the request is cancelled.
    /// Bad requests (malformed URL, scheme not allowed) fail through `done` as well, never by throwing.
    RequestId get(const HttpRequest& request, Callback done);
    /// The callback of `id` never runs; unknown or finished ids are ignored.
    void cancel(RequestId id);
    /// Drives every transfer without waiting and delivers the finished ones. A callback may start or cancel
    /// requests, and may even destroy this client; a poll() from inside a callback does nothing.
    void poll();
    /// Requests started and neither delivered nor cancelled.
    size_t pending() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace net
