// The splash against a game server in this process: it keeps its full time and its own way out when the
// server's answers come early, and waits for a probe that answers late.
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app_fixture.h"
#include "net/socket_io_server.h"
#include "online/socket_utils.h"
#include "services/http.h"

namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

/// An HTTP page on a loopback port that answers each request 200 only `delay` after it has read it.
class LatePage {
  public:
    LatePage(asio::io_context& context, std::chrono::seconds delay)
        : acceptor_(context, {asio::ip::make_address("127.0.0.1"), 0}), delay_(delay) {
        accept();
    }
    std::string url() const {
        return "http://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()) + "/";
    }

  private:
    struct Exchange {
        explicit Exchange(tcp::socket s) : socket(std::move(s)), timer(socket.get_executor()) {}
        tcp::socket socket;
        asio::steady_timer timer;
        std::string request;
    };
    void accept() {
        acceptor_.async_accept([this](boost::system::error_code error, tcp::socket socket) {
            if (error) return;
            auto exchange = std::make_shared<Exchange>(std::move(socket));
            asio::async_read_until(exchange->socket, asio::dynamic_buffer(exchange->request), "\r\n\r\n",
                                   [this, exchange](boost::system::error_code readError, size_t) {
                                       if (!readError) answerLate(exchange);
                                   });
            accept();
        });
    }
    void answerLate(const std::shared_ptr<Exchange>& exchange) const {
        exchange->timer.expires_after(delay_);
        exchange->timer.async_wait([exchange](boost::system::error_code error) {
            if (error) return;
            static const std::string kAnswer =
                "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
            asio::async_write(exchange->socket, asio::buffer(kAnswer),
                              [exchange](boost::system::error_code, size_t) {});
        });
    }

    tcp::acceptor acceptor_;
    std::chrono::seconds delay_;
};

class Splash : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        server_ = std::make_unique<net::SocketIoServer>(
            context_, net::SocketIoServerOptions{.host = "127.0.0.1", .port = 0});
        server_->onConnect([this](net::ConnectionId id) { server_->emit(id, "OSC", "true"); });
        // The login is answered at once with the account as the server keeps it.
        server_->onEvent([this](net::ConnectionId id, const std::string& name, const std::string&) {
            if (name == "LI") server_->emit(id, "MI", R"({"id":"acc-9","name":"Ira","pic":"3","coin":700})");
        });
        serverUrl_ = "http://127.0.0.1:" + std::to_string(server_->port());
    }
    void TearDown() override {
        SocketUtils::get()->client.reset();
        AppFixture::TearDown();
        server_.reset();
    }

    /// The network and the server move on while no game time passes.
    void network() {
        context_.poll();
        httpClient().poll();
        SocketUtils::get()->poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    /// A bound for broken code, far beyond what working code needs.
    static bool until(const std::function<void()>& step, const std::function<bool()>& done) {
        const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < bound) step();
        return done();
    }
    bool profileArrived() { return store().get("PlayerName") == "Ira"; }
    int scene() const { return GameUtils::get()->curScene; }
    /// The splash's own steps ran on its way to the Ludo lobby.
    void expectLudoLobbyAfterTheSplashsSteps() {
        EXPECT_EQ(scene(), static_cast<int>(SceneId::LudoLobby));
        EXPECT_EQ(GameUtils::get()->lastScene, static_cast<int>(SceneId::Splash));
        expectRoomFlagsCleared();
    }

    asio::io_context context_;
    std::unique_ptr<net::SocketIoServer> server_;
};

TEST_F(Splash, EarlyProfileLeavesTheSplashItsTimeAndItsSteps) {
    bootSignedInBefore();
    frames(9);  // 0.15 s; the first frame started the probe
    ASSERT_TRUE(until([this] { network(); }, [this] { return profileArrived(); }));
    EXPECT_EQ(scene(), static_cast<int>(SceneId::Splash));
    EXPECT_EQ(store().get("isLogIn"), "isLogIntrue");
    frames(200);
    EXPECT_EQ(scene(), static_cast<int>(SceneId::Splash));  // 3.48 s
    frames(1);
    expectLudoLobbyAfterTheSplashsSteps();
}

TEST_F(Splash, ProbeAnsweringAfterSixSecondsCountsAndTheSplashLeavesInTheNextFrame) {
    LatePage page(context_, std::chrono::seconds(6));
    probeUrl_ = page.url();
    bootSignedInBefore();
    // Game time runs far ahead of the clock here: the splash's 3.5 s are over long before the answer.
    const auto turn = [this] {
        context_.poll();
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_EQ(scene(), static_cast<int>(SceneId::Splash)) << "left before the probe answered";
    };
    frames(1);
    ASSERT_TRUE(until(turn, [] { return SocketUtils::isInterNetChecked; }));
    ASSERT_TRUE(SocketUtils::get()->client) << "the late answer did not count";
    frames(1);
    expectLudoLobbyAfterTheSplashsSteps();
    // The connection that the probe opened signs the player in; the lobby takes the server's profile.
    ASSERT_TRUE(until([this] { network(); }, [this] { return profileArrived(); }));
    EXPECT_EQ(scene(), static_cast<int>(SceneId::LudoLobby));
    EXPECT_EQ(store().get("isOnline"), "isOnlinetrue");
}

}  // namespace
