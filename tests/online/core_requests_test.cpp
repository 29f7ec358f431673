// The requests: what reaches the server while connected, and what a dropped one leaves behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "core_fixture.h"
#include "protocol/requests.h"

namespace core_testing {
namespace {

using Requests = OnlineCore;
using testing::ElementsAre;

struct Report {
    const char* event;
    std::function<void(SocketUtils&)> send;
};

// The tests below loop over this table, once without a connection and once with one. Each row has
// to send its event under the given name, since the connected test waits for exactly one arrival
// of it. The UVCWP row's 5, 2 and Snakes reappear there as 5, 2 and false, so change both
// together.
const Report kReports[] = {
    {"UPC", [](SocketUtils& s) { s.updatePlayerCoin(900); }},
    {"UN", [](SocketUtils& s) { s.updatePlayerName("Ravi"); }},
    {"ULNo", [](SocketUtils& s) { s.updateLvlNo(7); }},
    {"PC", [](SocketUtils& s) { s.updatePlayerCountry(101); }},
    {"UVCWP", [](SocketUtils& s) { s.updateVsCPUwinAndPlay(5, 2, protocol::Game::Snakes); }},
    {"PPP", [](SocketUtils& s) { s.updatePlayerProfilePic(R"({"uId":"me-1","pic":"4"})"); }},
};

// No server is started here, so every report is dropped. `isOnline` is stored as true to show that
// it does not decide the outcome. The flag is reset on each pass, or the first report's true would
// satisfy the check for all later rows.
TEST_F(Requests, DroppedReportFlagsTheProfileWhateverIsOnlineSays) {
    for (const Report& report : kReports) {
        SCOPED_TRACE(report.event);
        store().setBoolForKey("isOnline", true);
        store().setBoolForKey("isUpdateData", false);
        report.send(client());
        EXPECT_TRUE(store().getBoolForKey("isUpdateData", false));
    }
}

TEST_F(Requests, SentReportLeavesTheFlagAlone) {
    startServer("");
    connectToServer();
    for (const Report& report : kReports) {
        SCOPED_TRACE(report.event);
        report.send(client());
        ASSERT_TRUE(until([&] { return received(report.event).size() == 1; }));
    }
    // The default is true, so a missing key fails too: the flag has to be stored as false.
    EXPECT_FALSE(store().getBoolForKey("isUpdateData", true));
    const auto counts = protocol::readUpdateVsComputer(received("UVCWP")[0]);
    ASSERT_TRUE(counts) << counts.error();
    EXPECT_EQ(*counts, (protocol::UpdateVsComputer{"me-1", 5, 2, false}));
}

// Each default differs from the stored value, so a key erased by either call fails as surely as a
// changed one.
TEST_F(Requests, LeavingWhileNotConnectedKeepsTheRoom) {
    store().setStringForKey("roomID", "123456");
    store().setIntegerForKey("myNo", 1);
    store().setBoolForKey("ReJoin", true);
    client().leaveGame();
    client().leaveRoomvsFriend();
    EXPECT_EQ(store().getStringForKey("roomID", ""), "123456");
    EXPECT_EQ(store().getIntegerForKey("myNo", 0), 1);
    EXPECT_TRUE(store().getBoolForKey("ReJoin", false));
}

// The payload has to be built before the store is cleared: the server still reads room 123456 and
// seat 1, while the store ends up with a single space and -1.
TEST_F(Requests, LeavingForgetsTheRoomOnceSent) {
    startServer("");
    connectToServer();
    store().setStringForKey("roomID", "123456");
    store().setIntegerForKey("myNo", 1);
    store().setBoolForKey("ReJoin", true);
    store().setStringForKey("opName3", "Mira");
    client().leaveGame();
    ASSERT_TRUE(until([&] { return received("LG").size() == 1; }));
    const auto leave = protocol::readLeaveGame(received("LG")[0]);
    ASSERT_TRUE(leave) << leave.error();
    EXPECT_EQ(leave->room, "123456");
    EXPECT_EQ(leave->pNo, rules::ServerSeat{1});
    EXPECT_EQ(store().getStringForKey("roomID", ""), " ");
    EXPECT_EQ(store().getIntegerForKey("myNo", 0), -1);
    EXPECT_FALSE(store().getBoolForKey("ReJoin", true));
    EXPECT_EQ(store().getStringForKey("opName3", ""), " ");
}

TEST_F(Requests, PayloadsAreValidJsonWhateverTheTextsHold) {
    startServer("");
    connectToServer();
    const std::string awkward = "A \"quoted\" \\ name\n";
    client().updatePlayerName(awkward);
    client().sendMsg({"123456", awkward, awkward, rules::ServerSeat{2}, false});
    store().setStringForKey("entryAmount", "2000");
    GameUtils::get()->ruleMode = 2;
    client().play(4, protocol::Game::Ludo);
    client().createRoom(4, protocol::Game::Snakes);
    // Only the last request is waited for. The earlier ones went out on the same connection and
    // arrive before it, so index 0 exists for each event read below.
    ASSERT_TRUE(until([&] { return received("vsFriendCreateRoom").size() == 1; }));

    EXPECT_EQ(protocol::readUpdateName(received("UN")[0])->name, awkward);
    EXPECT_EQ(protocol::readSendMessage(received("SMSG")[0])->msg, awkward);
    const auto play = protocol::readPlay(received("play")[0]);
    ASSERT_TRUE(play) << play.error();
    // The entry is stored as the text "2000" and read back as a number; rule mode 2 reads back as
    // Arrow.
    EXPECT_EQ(play->bootvalue, 2000);
    EXPECT_EQ(play->LT, RuleMode::Arrow);
    // A Snakes & Ladders room carries no rule mode.
    EXPECT_THAT(received("vsFriendCreateRoom")[0], testing::Not(testing::HasSubstr("LT")));
}

// The test stores no seat. The expected text includes the quotes: the seat travels as a string,
// not as a number.
TEST_F(Requests, SeatlessPlayerIsSentAsSeatMinusOne) {
    startServer("");
    connectToServer();
    client().isRoomThere();
    ASSERT_TRUE(until([&] { return received("RAvi").size() == 1; }));
    EXPECT_THAT(received("RAvi")[0], testing::HasSubstr(R"("pNo":"-1")"));
}

}  // namespace
}  // namespace core_testing
