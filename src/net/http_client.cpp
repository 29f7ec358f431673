#include "net/http_client.h"

#include <curl/curl.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

#include "net/http_transfer.h"

namespace net {
namespace {

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) spdlog::error("http: libcurl did not start");
        if ((curl_version_info(CURLVERSION_NOW)->features & CURL_VERSION_ASYNCHDNS) == 0) {
            spdlog::warn("http: this libcurl looks names up on the calling thread; frames will stall");
        }
    });
}

struct MultiCleanup {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

// One transfer that poll() is to deliver: libcurl's result, or none for a request that never started.
struct Finished {
    RequestId id;
    std::optional<CURLcode> result;
};

}  // namespace

struct HttpClient::Impl {
    // Invariant: a transfer is in `multi` exactly when it did not fail at setup; those that did are
    // listed in `failedAtSetup` until the next poll() delivers them.
    std::unique_ptr<CURLM, MultiCleanup> multi;
    std::unordered_map<RequestId, std::unique_ptr<detail::Transfer>> transfers;
    std::vector<RequestId> failedAtSetup;
    RequestId nextId = 1;
    bool polling = false;
    // Lets poll() see that a callback destroyed the client under it.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl() {
        *alive = false;
        for (auto& [id, transfer] : transfers) detach(*transfer);
    }

    void detach(const detail::Transfer& transfer) const {
        if (multi && !transfer.failedAtSetup()) curl_multi_remove_handle(multi.get(), transfer.easy());
    }

    std::vector<Finished> takeFinished() {
        std::vector<Finished> finished;
        for (RequestId id : failedAtSetup) finished.push_back({id, std::nullopt});
        failedAtSetup.clear();
        int queued = 0;
        while (CURLMsg* message = multi ? curl_multi_info_read(multi.get(), &queued) : nullptr) {
            if (message->msg == CURLMSG_DONE) {
                // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access): libcurl's message is a C union
                finished.push_back({detail::Transfer::of(message->easy_handle).id(), message->data.result});
            }
        }
        return finished;
    }

    // The transfer's callback with its response, the transfer itself gone; none if it was cancelled.
    std::optional<std::pair<Callback, HttpResponse>> take(const Finished& finished) {
        auto found = transfers.find(finished.id);
        if (found == transfers.end()) return std::nullopt;
        const std::unique_ptr<detail::Transfer> transfer = std::move(found->second);
        transfers.erase(found);
        detach(*transfer);
        HttpResponse response = transfer->finish(finished.result);
        return std::make_pair(transfer->takeCallback(), std::move(response));
    }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    initialiseCurlOnce();
    impl_->multi.reset(curl_multi_init());
    if (!impl_->multi) spdlog::error("http: no transfer pool could be made; every request will fail");
}

HttpClient::~HttpClient() = default;

RequestId HttpClient::get(const HttpRequest& request, Callback done) {
    Impl& self = *impl_;
    const RequestId id = self.nextId++;
    auto transfer = std::make_unique<detail::Transfer>(id, request, std::move(done));
    if (!transfer->failedAtSetup()) {
        const CURLMcode added =
            self.multi ? curl_multi_add_handle(self.multi.get(), transfer->easy()) : CURLM_BAD_HANDLE;
        if (added != CURLM_OK) transfer->failSetup("transfer failed", curl_multi_strerror(added));
    }
    if (transfer->failedAtSetup()) self.failedAtSetup.push_back(id);
    self.transfers.emplace(id, std::move(transfer));
    return id;
}

void HttpClient::cancel(RequestId id) {
    Impl& self = *impl_;
    auto found = self.transfers.find(id);
    if (found == self.transfers.end()) return;
    const std::unique_ptr<detail::Transfer> transfer = std::move(found->second);
    self.transfers.erase(found);
    self.detach(*transfer);
}

void HttpClient::poll() {
    Impl& self = *impl_;
    if (self.polling) return;
    const std::shared_ptr<bool> alive = self.alive;
    self.polling = true;
    struct PollingEnds {  // NOLINT(cppcoreguidelines-special-member-functions): a guard on this stack frame
        Impl& self;
        const std::shared_ptr<bool>& alive;
        ~PollingEnds() {
            if (*alive) self.polling = false;
        }
    } ends{self, alive};

    if (self.multi) {
        int running = 0;
        const CURLMcode driven = curl_multi_perform(self.multi.get(), &running);
        if (driven != CURLM_OK) {
            spdlog::warn("http: driving transfers failed: {}", curl_multi_strerror(driven));
        }
    }
    // Every finished transfer is collected before any callback runs, so a callback that cancels
    // another finished request stops its delivery too.
    for (const Finished& finished : self.takeFinished()) {
        auto delivery = self.take(finished);
        if (!delivery) continue;
        const auto& [callback, response] = *delivery;
        if (callback) callback(response);
        if (!*alive) return;
    }
}

size_t HttpClient::pending() const {
    return impl_->transfers.size();
}

}  // namespace net
