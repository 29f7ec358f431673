// What a connection may not do: act for another account, another seat or out of its turn, or send input
// that is malformed, oversized or flooding. Each changes nothing, and costs at most that connection.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "protocol/events.h"
#include "protocol/requests.h"
#include "server_fixture.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::Peer;
using testing::ServerFixture;

constexpr int kStart = 10000;

protocol::Play play(std::string id) {
    protocol::Play request;
    request._id = std::move(id);
    request.roomSize = 2;
    request.bootvalue = 500;
    return request;
}

std::string nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

enum class Sender { OnTurn, Other };

struct Case {
    const char* what;
    Sender sender;
    std::string event;
    /// The payload, given the room's id.
    std::string (*payload)(const std::string& room);
    int times = 1;
    bool senderStays = true;
};

const Case kCases[] = {
    {"out of turn", Sender::Other, "dice",
     [](const std::string& r) { return protocol::write(protocol::Dice{r}); }},
    {"another room", Sender::OnTurn, "dice",
     [](const std::string&) { return protocol::write(protocol::Dice{"R1"}); }},
    {"another seat's token", Sender::Other, "PCT",
     [](const std::string& r) {
         return protocol::write(protocol::CoinTouch{r, rules::ServerSeat{0}, rules::TokenIndex{0}});
     }},
    {"another account's balance", Sender::Other, "UPC",
     [](const std::string&) {
         return protocol::write(protocol::UpdateCoin{"acct-a", 1});
     }},
    {"another account's seat", Sender::Other, "RC",
     [](const std::string& r) {
         return protocol::write(protocol::ReconnectToRoom{{r, rules::ServerSeat{0}, "acct-a"}});
     }},
    {"another account's leave", Sender::Other, "LG",
     [](const std::string& r) {
         return protocol::write(protocol::LeaveGame{{r, rules::ServerSeat{0}, "acct-a"}});
     }},
    {"malformed", Sender::OnTurn, "dice", [](const std::string& r) { return R"({"rID":")" + r; }},
    {"deeply nested", Sender::OnTurn, "dice",
     [](const std::string& r) { return R"({"rID":")" + r + R"(","x":)" + nested(40) + "}"; }},
    {"oversized", Sender::OnTurn, "dice",
     [](const std::string& r) {
         return R"({"rID":")" + r + R"(","x":")" + std::string(size_t{17} * 1024, 'x') + "\"}";
     },
     1, false},
    {"flooding", Sender::OnTurn, "dice", [](const std::string&) { return std::string("{}"); }, 600, false},
};

TEST(Security, ForbiddenRequestsChangeNothingAndCostOnlyTheSender) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Slow enough that the seat on turn waits for its person while the case is tried.
        ServerFixture fixture({.fillAfter = 3600s, .timeScale = 10});
        Peer& a = fixture.signedIn("acct-a", kStart);
        Peer& b = fixture.signedIn("acct-b", kStart);
        a.client.emit(protocol::event::kPlay, protocol::write(play("acct-a")));
        b.client.emit(protocol::event::kPlay, protocol::write(play("acct-b")));
        ASSERT_TRUE(fixture.until([&] { return a.count("curP") == 1 && b.count("curP") == 1; }));
        ASSERT_EQ(protocol::readCurrentPlayer(*a.last("curP"))->seat, rules::ServerSeat{0});
        const std::string room = protocol::readRoomName(*a.last("roomName"))->rID;

        Peer& sender = c.sender == Sender::OnTurn ? a : b;
        Peer& bystander = c.sender == Sender::OnTurn ? b : a;
        for (int i = 0; i < c.times; ++i) sender.client.emit(c.event, c.payload(room));
        fixture.settle();
        // A seat whose connection is gone is played by the server at once.
        if (c.senderStays) {
            EXPECT_EQ(a.count("DP") + b.count("DP"), 0);
        }
        EXPECT_EQ(a.count("PW") + b.count("PW"), 0);
        EXPECT_EQ(sender.count("GI") + sender.count("gameFinish"), 0);
        EXPECT_EQ(fixture.accounts().find("acct-a")->coin, kStart - 500);
        EXPECT_EQ(fixture.accounts().find("acct-b")->coin, kStart - 500);
        EXPECT_EQ(sender.client.isConnected(), c.senderStays);
        EXPECT_TRUE(bystander.client.isConnected());

        // The room still works for those who may act in it.
        if (c.senderStays || &sender != &a) a.client.emit("dice", protocol::write(protocol::Dice{room}));
        EXPECT_TRUE(fixture.until([&] { return bystander.count("DP") == 1; }));
    }
}

}  // namespace
}  // namespace server
