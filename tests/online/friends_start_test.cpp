// The host's START in a friends waiting room of either game, as the server's events and the player's taps
// reach it with no connection to carry the start: a press that went nowhere does not leave the room
// unstartable once the server has its say again.
#include <gtest/gtest.h>

#include "../match/scene_fixture.h"
#include "engine/widgets/menu_item.h"
#include "ludo/match/game_play.h"
#include "match/online_match.h"
#include "online/socket_utils.h"
#include "services/user_data.h"
#include "snakes/match/game_play_snl.h"

namespace {

class FriendsStart : public match::testing::SceneFixture, public ::testing::WithParamInterface<SceneId> {
  protected:
    /// The host's friends room of four, one other player seated.
    match::WaitingRoom& hostRoom() {
        boot();
        frames(2);  // the splash's probe finds no server and its retry ends with the splash
        SocketUtils::get()->client.reset();
        GameUtils& g = *GameUtils::get();
        g.isPWF = true;
        g.isPWFJoiner = g.isRejoinInGame = false;
        g.playerMode = {0, 0, 0, 0, 2, 2};
        UserData& data = *UserData::get();
        data.setBoolForKey("ReJoin", false);
        data.setStringForKey("myID", "me-1");
        data.setStringForKey("entryAmount", "500");
        g.createScene(static_cast<int>(GetParam()), static_cast<int>(GameMode::Online), 0);
        frames(1);
        data.setBoolForKey("isOnline", true);
        SocketUtils& client = *SocketUtils::get();
        client.roomName(R"({"rID":"123456","myNo":0})");
        client.userInformation(R"({"id":"op-2","name":"Bo","pic":"2"})");
        client.userInformation(R"({"id":"op-3","name":"Chen","pic":"3"})");
        frames(1);
        auto* scene = runningMatch<match::OnlineScene>();
        if (!scene || !scene->online().waitingRoom()) throw std::runtime_error("no friends waiting room");
        return *scene->online().waitingRoom();
    }
    /// Taps START and lets its press play out.
    void pressStart(match::WaitingRoom& room) {
        tap(*room.startButton());
        seconds(0.5f);
    }
};

TEST_P(FriendsStart, APressThatWentNowhereWaitsOnlyForTheServersNextWord) {
    match::WaitingRoom& room = hostRoom();
    ASSERT_FALSE(SocketUtils::get()->isConnected());
    ASSERT_TRUE(room.startEnabled());
    pressStart(room);
    EXPECT_FALSE(room.startEnabled()) << "pressed once, START waits";
    pressStart(room);
    EXPECT_FALSE(room.startEnabled());

    // A player leaves and the server says the host may start: START can be pressed again.
    SocketUtils::get()->thisPlayerLeaveGame(R"({"id":"op-3","BS":true})");
    EXPECT_EQ(room.slotPlayer(1), "");
    EXPECT_TRUE(room.startEnabled());
    pressStart(room);
    EXPECT_FALSE(room.startEnabled());

    // A newcomer enables it as well, and the server's word after the next departure decides again.
    SocketUtils::get()->userInformation(R"({"id":"op-4","name":"Dara","pic":"4"})");
    EXPECT_EQ(room.slotPlayer(1), "op-4");
    EXPECT_TRUE(room.startEnabled());
    SocketUtils::get()->thisPlayerLeaveGame(R"({"id":"op-4","BS":false})");
    EXPECT_FALSE(room.startEnabled());
}

INSTANTIATE_TEST_SUITE_P(BothGames, FriendsStart, ::testing::Values(SceneId::LudoMatch, SceneId::SNLMatch),
                         [](const ::testing::TestParamInfo<SceneId>& param) {
                             return param.param == SceneId::LudoMatch ? std::string("Ludo")
                                                                      : std::string("Snakes");
                         });

}  // namespace
