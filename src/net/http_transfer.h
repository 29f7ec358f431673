#pragma once
// One request's transfer: its easy handle set up from the request, the body as it arrives, and the
// response that its end makes. Belongs to HttpClient; nothing else sees libcurl.
#include <curl/curl.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/http_client.h"

namespace net::detail {

struct EasyCleanup {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
using EasyHandle = std::unique_ptr<CURL, EasyCleanup>;

class Transfer {
  public:
    /// Checks and sets up the request. One that cannot start keeps its failure in setupFailure() and is
    /// never added to a multi handle; every other one is ready to add.
    Transfer(RequestId id, const HttpRequest& request, HttpClient::Callback done);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() = default;

    RequestId id() const { return id_; }
    CURL* easy() const { return easy_.get(); }
    bool failedAtSetup() const { return setupFailure_.has_value(); }
    /// Marks a transfer that was set up but could not be added to the multi handle.
    void failSetup(const std::string& kind, const std::string& detail);

    /// The response for a transfer that libcurl finished with `result`, or the setup failure when `result`
    /// is empty. Moves the body out: call once.
    HttpResponse finish(std::optional<CURLcode> result);
    HttpClient::Callback takeCallback() { return std::move(done_); }

    /// The transfer behind an easy handle that this class set up.
    static Transfer& of(CURL* easy);

  private:
    static size_t receive(char* data, size_t size, size_t count, void* self);
    bool checkUrl(const HttpRequest& request);
    CURLcode configure(const HttpRequest& request);
    HttpResponse fromCurl(CURLcode result);
    void logFailure(const std::string& kind) const;

    RequestId id_;
    size_t maxBytes_;
    HttpClient::Callback done_;
    EasyHandle easy_;
    std::string host_;           // for logs: a URL's path and query may carry account ids
    std::vector<uint8_t> body_;  // never longer than maxBytes_
    bool tooLarge_ = false;
    std::optional<HttpResponse> setupFailure_;
    char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace net::detail
