/*
 * Tests HttpClient as a game loop uses it: get() hands over a request and a callback, and repeated
 * poll() calls deliver the outcome. The answers come from a local canned server, and a
 * RefusingPort stands for a host that does not accept. stalled_lookup holds a name lookup until
 * the test releases it, which shows what the client does while one is stuck. Waits for a callback
 * are bounded, so one that is lost fails a check and does not hang the run.
 */
#include "net/http_client.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "canned_http_server.h"
#include "stalled_lookup.h"

namespace net {
namespace {

using namespace std::chrono_literals;
using testing::CannedHttpServer;
using testing::RefusingPort;
namespace stalled_lookup = testing::stalled_lookup;

std::string text(const std::vector<uint8_t>& body) {
    return {body.begin(), body.end()};
}

HttpRequest to(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

// Polls the way a frame loop does, a bounded number of frames, until `done` holds.
template <typename Done>
bool pollUntil(HttpClient& client, Done done) {
    // 2500 frames of 2 ms give a wait of at least 5 seconds. `done` is tested before each poll, so
    // a condition that already holds costs none.
    for (int frame = 0; frame < 2500 && !done(); ++frame) {
        client.poll();
        std::this_thread::sleep_for(2ms);
    }
    // Asked once more because the last poll may have been the one that made it true.
    return done();
}

// Empty when no callback came within pollUntil's frames, so callers assert has_value() before they
// look inside.
std::optional<HttpResponse> fetch(HttpClient& client, const HttpRequest& request) {
    std::optional<HttpResponse> response;
    client.get(request, [&](const HttpResponse& r) { response = r; });
    pollUntil(client, [&] { return response.has_value(); });
    return response;
}

class HttpClientTest : public ::testing::Test {
  protected:
    // The lookup's state belongs to no fixture and outlives a test, so each one starts by
    // resetting it.
    void SetUp() override { stalled_lookup::reset(); }
    // Declared before client_ and so destroyed after it: the client goes while its server still
    // runs.
    CannedHttpServer server_;
    HttpClient client_;
};

struct Served {
    const char* path;
    size_t maxBytes;
    bool ok;
    long status;
    const char* body;
    const char* error;  // a part of the error text; empty when ok
};

TEST_F(HttpClientTest, EachCannedAnswerGivesItsOutcome) {
    // The table rows keep only c_str() pointers into this string, so it has to live as long as
    // they do.
    const std::string big(CannedHttpServer::kBigSize, 'x');
    const size_t fits = CannedHttpServer::kBigSize;
    // The size limit is tried on both sides of its edge: 4096 bytes pass with a limit of 4096 and
    // fail with 4095. Both forms are needed, since one announces its size in a header and the
    // other shows it only as the bytes arrive. A body that is too large is dropped although the
    // status stays 200, while a 404 keeps its body. Refused redirects report the 302 they stopped
    // at.
    const Served table[] = {
        {"/hello", 1 << 20, true, 200, "hello", ""},
        {"/missing", 1 << 20, false, 404, "nope", "HTTP 404"},
        {"/redirect", 1 << 20, true, 200, "hello", ""},
        {"/to-file", 1 << 20, false, 302, "", "unsupported scheme"},
        {"/loop", 1 << 20, false, 302, "", "too many redirects"},
        {"/big-declared", fits, true, 200, big.c_str(), ""},
        {"/big-declared", fits - 1, false, 200, "", "too large"},
        {"/big-streamed", fits, true, 200, big.c_str(), ""},
        {"/big-streamed", fits - 1, false, 200, "", "too large"},
    };
    for (const Served& row : table) {
        SCOPED_TRACE(std::string(row.path) + " with at most " + std::to_string(row.maxBytes) + " bytes");
        HttpRequest request = to(server_.url(row.path));
        request.maxBytes = row.maxBytes;
        const auto response = fetch(client_, request);
        ASSERT_TRUE(response.has_value());
        EXPECT_EQ(response->ok, row.ok);
        EXPECT_EQ(response->status, row.status);
        EXPECT_EQ(text(response->body), row.body);
        if (row.ok) {
            EXPECT_EQ(response->error, "");
        } else {
            EXPECT_NE(response->error.find(row.error), std::string::npos) << response->error;
        }
    }
    // Finished requests, failed ones included, must leave nothing behind in the client.
    EXPECT_EQ(client_.pending(), 0u);
}

TEST_F(HttpClientTest, RequestsThatCannotBeFetchedFailFromPollWithTheirReason) {
    // Lives until the test ends, so no other process can take the port and start answering on it.
    const RefusingPort refusing;
    const std::string closed = "http://127.0.0.1:" + std::to_string(refusing.port()) + "/hello";
    // The ftp URL names the port of the running server, so it is the scheme and not the connection
    // that makes it fail.
    const std::pair<std::string, const char*> table[] = {
        {"file:///etc/passwd", "unsupported scheme"},
        {"ftp://127.0.0.1:" + std::to_string(server_.port()) + "/hello", "unsupported scheme"},
        {"", "bad URL"},
        {"http://", "bad URL"},
        {"not a url", "bad URL"},
        {closed, "could not connect"},
    };
    for (const auto& [url, reason] : table) {
        SCOPED_TRACE(url);
        std::optional<HttpResponse> response;
        client_.get(to(url), [&](const HttpResponse& r) { response = r; });
        EXPECT_FALSE(response.has_value()) << "callbacks run only from poll()";
        ASSERT_TRUE(pollUntil(client_, [&] { return response.has_value(); }));
        EXPECT_FALSE(response->ok);
        EXPECT_TRUE(response->body.empty());
        EXPECT_NE(response->error.find(reason), std::string::npos) << response->error;
    }
}

TEST_F(HttpClientTest, ServerThatNeverAnswersTimesOut) {
    HttpRequest request = to(server_.url("/slow"));
    // Far below the 5 seconds that pollUntil allows, so the client's own timeout is what ends the
    // wait.
    request.timeoutSeconds = 0.3;
    const auto response = fetch(client_, request);
    ASSERT_TRUE(response.has_value());
    EXPECT_FALSE(response->ok);
    // No status line ever arrived, so there is no code to report.
    EXPECT_EQ(response->status, 0);
    EXPECT_NE(response->error.find("timed out"), std::string::npos) << response->error;
}

// Were the lookup made on the polling thread, get() or poll() would not return before it did.
TEST_F(HttpClientTest, NameLookupNeverHoldsUpPoll) {
    std::optional<HttpResponse> response;
    client_.get(to("http://" + std::string(stalled_lookup::kStalledName) + "/x"),
                [&](const HttpResponse& r) { response = r; });
    client_.poll();
    // Without this wait the polls below might run before the lookup began and would prove nothing.
    ASSERT_TRUE(stalled_lookup::waitUntilEntered());
    // The lookup cannot finish before release() further down, so a poll that waited for it would
    // never return.
    for (int frame = 0; frame < 5; ++frame) client_.poll();
    EXPECT_FALSE(stalled_lookup::anyReturned());
    EXPECT_FALSE(response.has_value());
    EXPECT_EQ(client_.pending(), 1u);

    // From here the lookup may finish; its failure arrives through poll() like any other outcome.
    stalled_lookup::release();
    ASSERT_TRUE(pollUntil(client_, [&] { return response.has_value(); }));
    EXPECT_FALSE(response->ok);
    EXPECT_NE(response->error.find("name lookup failed"), std::string::npos) << response->error;
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
    int cancelledCalls = 0;
    const RequestId slow =
        client_.get(to(server_.url("/slow")), [&](const HttpResponse&) { ++cancelledCalls; });
    const RequestId quick =
        client_.get(to(server_.url("/hello")), [&](const HttpResponse&) { ++cancelledCalls; });
    const RequestId broken =
        client_.get(to("file:///etc/passwd"), [&](const HttpResponse&) { ++cancelledCalls; });
    // These two are cancelled before the first poll, when no callback can have run yet; the slow
    // one is cancelled later, in mid-flight.
    client_.cancel(quick);
    client_.cancel(broken);
    for (int frame = 0; frame < 10; ++frame) {  // the slow one connects and sends its request meanwhile
        client_.poll();
        std::this_thread::sleep_for(2ms);
    }
    client_.cancel(slow);
    // Cancelling the same id twice, or an id that was not handed out here, must change nothing.
    client_.cancel(slow);
    client_.cancel(12345);
    EXPECT_EQ(client_.pending(), 0u);

    // A later request's answer proves that the cancelled ones had every chance to call back.
    const auto after = fetch(client_, to(server_.url("/hello")));
    ASSERT_TRUE(after.has_value());
    EXPECT_TRUE(after->ok);
    for (int frame = 0; frame < 20; ++frame) client_.poll();
    EXPECT_EQ(cancelledCalls, 0);
}

TEST_F(HttpClientTest, CallbackMayCancelOthersAndStartNewRequests) {
    int firstCalls = 0;
    std::optional<HttpResponse> started;
    RequestId ids[2] = {0, 0};
    // Builds the callback for request `self`, which is captured by value because the parameter is
    // gone when the callback runs. `ids` is captured by reference: it is filled only after the
    // callbacks are made, and both entries are set before the first poll. 1 - self turns 0 into 1
    // and 1 into 0, the other request.
    const auto first = [&](int self) {
        return [&, self](const HttpResponse&) {
            ++firstCalls;
            client_.cancel(
                ids[1 - self]);  // whichever finishes first stops the other, even if it is done too
            client_.poll();      // ignored inside a callback
            client_.get(to(server_.url("/redirect")), [&](const HttpResponse& r) { started = r; });
        };
    };
    ids[0] = client_.get(to(server_.url("/hello")), first(0));
    ids[1] = client_.get(to(server_.url("/hello")), first(1));
    ASSERT_TRUE(pollUntil(client_, [&] { return started.has_value(); }));
    // Exactly one of the two callbacks ran, even if both answers arrived before the same poll.
    EXPECT_EQ(firstCalls, 1);
    EXPECT_TRUE(started->ok);
    EXPECT_EQ(text(started->body), "hello");
    EXPECT_EQ(client_.pending(), 0u);
}

TEST_F(HttpClientTest, DestructionDropsPendingCallbacksWithoutWaitingForLookups) {
    // Each stored callback holds a copy of this pointer, so its use count shows whether the client
    // let go of them.
    auto watched = std::make_shared<int>(0);
    {
        HttpClient client;
        const auto count = [watched](const HttpResponse&) { ++*watched; };
        // The three requests are in different states when the client goes: one sent to a server
        // that stays silent, one stuck in its lookup, and one with a bad URL whose failure no poll
        // has delivered yet. pending() counts that last one too.
        client.get(to(server_.url("/slow")), count);
        client.get(to("http://" + std::string(stalled_lookup::kStalledName) + "/"), count);
        client.poll();
        ASSERT_TRUE(stalled_lookup::waitUntilEntered());
        client.get(to("not a url"), count);
        EXPECT_EQ(client.pending(), 3u);
    }
    EXPECT_FALSE(stalled_lookup::anyReturned()) << "the destructor waited for a name lookup";
    EXPECT_EQ(*watched, 0);
    EXPECT_EQ(watched.use_count(), 1) << "callbacks were not released";
    stalled_lookup::release();
    // Lets the leftover lookup finish here, so it cannot run on into a later test's reset state.
    EXPECT_TRUE(stalled_lookup::waitUntilReturned());
}

TEST_F(HttpClientTest, CallbackMayDestroyTheClient) {
    auto client = std::make_unique<HttpClient>();
    int otherCalls = 0;
    bool destroyed = false;
    client->get(to("not a url"), [&](const HttpResponse&) {
        // Destroys the client while its own poll() is still on the stack, so poll() must not touch
        // the client after the callback returns. The next line still reads the lambda's captures,
        // so the callback itself has to outlive the client.
        client.reset();
        destroyed = true;
    });
    client->get(to("file:///etc/passwd"), [&](const HttpResponse&) { ++otherCalls; });
    client->poll();
    EXPECT_TRUE(destroyed);
    // The second request goes with the client, though its failure needs no network and may be due
    // in the same poll.
    EXPECT_EQ(otherCalls, 0);
}

TEST_F(HttpClientTest, FailureLogsNameTheHostButNeverTheQuery) {
    std::ostringstream captured;
    const auto previous = spdlog::default_logger();
    auto logger = std::make_shared<spdlog::logger>(
        "capture", std::make_shared<spdlog::sinks::ostream_sink_mt>(captured));
    // At debug level the less important messages are captured as well, and the query must be
    // absent from those too.
    logger->set_level(spdlog::level::debug);
    spdlog::set_default_logger(logger);

    const RefusingPort refusing;
    fetch(client_, to(server_.url("/missing?account=acct-secret-1")));
    fetch(client_, to("http://127.0.0.1:" + std::to_string(refusing.port()) + "/p?account=acct-secret-2"));
    fetch(client_, to("ftp://127.0.0.1/p?account=acct-secret-3"));
    // The default logger is global to the process, so it is put back before the checks and before
    // `captured` goes away.
    spdlog::set_default_logger(previous);

    const std::string log = captured.str();
    EXPECT_NE(log.find("127.0.0.1"), std::string::npos) << log;
    EXPECT_NE(log.find("HTTP 404"), std::string::npos) << log;
    EXPECT_NE(log.find("could not connect"), std::string::npos) << log;
    EXPECT_NE(log.find("unsupported scheme"), std::string::npos) << log;
    // The three query values share this prefix, so one search covers all three failures.
    EXPECT_EQ(log.find("acct-secret"), std::string::npos) << log;
}

}  // namespace
}  // namespace net
