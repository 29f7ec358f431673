/*
 * Carries one GET request through libcurl, from the first checks to the response its caller sees.
 * The constructor parses the URL, then sets up an easy handle; a failure in either step is stored
 * as a ready response, so it reaches the caller the same way as a later one. While the transfer
 * runs, libcurl hands over pieces of the body, which are gathered under a size limit. At the end
 * finish() turns libcurl's result, or the stored failure, into the response. The easy handle keeps
 * a pointer to its Transfer, so the object must stay at one address.
 */
#include "net/http_transfer.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>

namespace net::detail {
namespace {

constexpr double kDefaultTimeoutSeconds = 30;
// One day is 86,400,000 ms, which still fits a 32-bit long.
constexpr double kLongestTimeoutSeconds = 24 * 60 * 60;
constexpr const char* kWebSchemes = "http,https";

struct UrlCleanup {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
// Owns a string allocated by curl_url_get, which must be released with curl_free; a copy would
// free it twice. A part that could not be read leaves `text` null and str() gives "".
struct CurlText {
    char* text = nullptr;
    CurlText() = default;
    CurlText(const CurlText&) = delete;
    CurlText& operator=(const CurlText&) = delete;
    ~CurlText() { curl_free(text); }
    std::string str() const { return text ? text : ""; }
};

// A timeout that is not a positive number would let a dead server hold a request for ever.
long timeoutMillis(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) seconds = kDefaultTimeoutSeconds;
    // The floor of 1 matters because libcurl takes 0 as no timeout: 0.0001 s rounds to 0 ms and
    // becomes 1, while 2.5 s gives 2500.
    return std::max(1L, std::lround(std::min(seconds, kLongestTimeoutSeconds) * 1000));
}

// Clamps before the cast, since a size_t above the largest curl_off_t would turn negative. libcurl
// reads a limit of 0 as no limit, but receive() still refuses the first byte then.
curl_off_t sizeLimit(size_t maxBytes) {
    constexpr auto kLargest = static_cast<uint64_t>(std::numeric_limits<curl_off_t>::max());
    return static_cast<curl_off_t>(std::min<uint64_t>(maxBytes, kLargest));
}

std::string lowered(std::string text) {
    // std::tolower is undefined for negative values, so each char goes in as unsigned.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

const char* failureKind(CURLcode result) {
    switch (result) {
        case CURLE_OPERATION_TIMEDOUT:
            return "timed out";
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return "name lookup failed";
        case CURLE_COULDNT_CONNECT:
            return "could not connect";
        case CURLE_URL_MALFORMAT:
            return "bad URL";
        case CURLE_UNSUPPORTED_PROTOCOL:
            return "unsupported scheme";
        case CURLE_TOO_MANY_REDIRECTS:
            return "too many redirects";
        case CURLE_FILESIZE_EXCEEDED:
            return "too large";
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CACERT_BADFILE:
            return "TLS failed";
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_PARTIAL_FILE:
            return "connection broken";
        case CURLE_OUT_OF_MEMORY:
            return "out of memory";
        default:
            return "transfer failed";
    }
}

}  // namespace

Transfer::Transfer(RequestId id, const HttpRequest& request, HttpClient::Callback done)
    : id_(id), maxBytes_(request.maxBytes), done_(std::move(done)) {
    // checkUrl() has stored the reason by now; easy_ stays null, so easy() is of use only when
    // failedAtSetup() is false.
    if (!checkUrl(request)) return;
    easy_.reset(curl_easy_init());
    if (!easy_) {
        failSetup("out of memory", "no transfer could be made");
        return;
    }
    if (const CURLcode result = configure(request); result != CURLE_OK) {
        failSetup("transfer failed", curl_easy_strerror(result));
    }
}

// Parsing here gives the host for logs, and rejects a bad URL or a scheme not allowed before any
// connection is tried; libcurl's own protocol limits still hold each redirect.
bool Transfer::checkUrl(const HttpRequest& request) {
    const std::unique_ptr<CURLU, UrlCleanup> url(curl_url());
    if (!url) {
        failSetup("out of memory", "the URL could not be parsed");
        return false;
    }
    // With this flag a well-formed URL whose scheme libcurl does not support still parses, so the
    // check below can report it as "unsupported scheme" and not as "bad URL".
    const CURLUcode parsed =
        curl_url_set(url.get(), CURLUPART_URL, request.url.c_str(), CURLU_NON_SUPPORT_SCHEME);
    if (parsed != CURLUE_OK) {
        failSetup("bad URL", curl_url_strerror(parsed));
        return false;
    }
    CurlText host;
    CurlText scheme;
    curl_url_get(url.get(), CURLUPART_HOST, &host.text, 0);
    curl_url_get(url.get(), CURLUPART_SCHEME, &scheme.text, 0);
    // Set before the scheme check, so that a refusal there is logged with its host.
    host_ = host.str();
    const std::string name = lowered(scheme.str());
    if (request.httpOnly && name != "http" && name != "https") {
        failSetup("unsupported scheme", fmt::format("only http and https are fetched, not {}", name));
        return false;
    }
    return true;
}

CURLcode Transfer::configure(const HttpRequest& request) {
    CURL* easy = easy_.get();
    CURLcode first = CURLE_OK;
    // Remembers only the first error; the later options are still set, but the constructor then
    // marks the transfer as failed.
    const auto keep = [&first](CURLcode result) {
        if (first == CURLE_OK) first = result;
    };
    keep(curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str()));
    // of() reads this pointer back when the client is handed a finished easy handle.
    keep(curl_easy_setopt(easy, CURLOPT_PRIVATE, this));
    keep(curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive));
    keep(curl_easy_setopt(easy, CURLOPT_WRITEDATA, this));
    keep(curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText_));
    // Name lookups run on libcurl's resolver threads; signals would reach the wrong thread.
    keep(curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L));
    // Cancelling must not wait for a lookup that is still running: its thread is left to finish alone.
    keep(curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L));
    keep(curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMillis(request.timeoutSeconds)));
    keep(curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L));
    // libcurl takes -1 as unlimited redirects, so negative values become 0, which makes the first
    // redirect fail.
    keep(curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, request.maxRedirects))));
    // Stops a body whose announced size is too big; receive() counts the bytes that do arrive.
    keep(curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, sizeLimit(request.maxBytes)));
    if (request.httpOnly) {
        keep(curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kWebSchemes));
        keep(curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kWebSchemes));
    }
    return first;
}

size_t Transfer::receive(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const size_t bytes = size * count;
    // body_ never exceeds maxBytes_, so the subtraction cannot wrap, as adding the sizes could.
    // With a limit of 10 and 8 bytes held, a piece of 2 fits and a piece of 3 is refused.
    if (bytes > transfer.maxBytes_ - transfer.body_.size()) {
        transfer.tooLarge_ = true;
        return 0;  // anything but `bytes` makes libcurl stop the transfer
    }
    transfer.body_.insert(transfer.body_.end(), data, data + bytes);
    return bytes;
}

// Only the kind is logged; the detail goes into the response. Storing the failure is what makes
// failedAtSetup() true, and the client then leaves the handle out of its multi handle calls.
void Transfer::failSetup(const std::string& kind, const std::string& detail) {
    logFailure(kind);
    setupFailure_.emplace();
    setupFailure_->error = kind + ": " + detail;
}

HttpResponse Transfer::finish(std::optional<CURLcode> result) {
    if (result) return fromCurl(*result);
    if (setupFailure_) return *setupFailure_;
    HttpResponse never;
    never.error = "transfer failed: it never started";
    return never;
}

HttpResponse Transfer::fromCurl(CURLcode result) {
    HttpResponse response;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &response.status);
    // CURLE_OK only means that the exchange completed. A 404 lands here too: ok is false, error is
    // "HTTP 404" and the body is still handed over.
    if (result == CURLE_OK) {
        response.ok = response.status >= 200 && response.status < 300;
        response.body = std::move(body_);
        if (!response.ok) {
            response.error = fmt::format("HTTP {}", response.status);
            logFailure(response.error);
        }
        return response;
    }
    std::string kind = failureKind(result);
    std::string detail = errorText_[0] != '\0' ? errorText_ : curl_easy_strerror(result);
    // When receive() refuses a piece, libcurl reports a write error, which failureKind() would
    // call "transfer failed"; tooLarge_ restores the real cause.
    if (tooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
        kind = "too large";
        detail = fmt::format("the body is over {} bytes", maxBytes_);
    }
    response.error = kind + ": " + detail;
    logFailure(kind);
    return response;
}

void Transfer::logFailure(const std::string& kind) const {
    spdlog::debug("http: request to {} failed: {}", host_.empty() ? "(no host)" : host_, kind);
}

// Valid only for a handle that configure() has given its CURLOPT_PRIVATE pointer; otherwise `self`
// stays null.
Transfer& Transfer::of(CURL* easy) {
    void* self = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &self);
    return *static_cast<Transfer*>(self);
}

}  // namespace net::detail
