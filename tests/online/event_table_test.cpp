// Every inbound event of the game server, each with a well-formed payload, delivered to the whole app in
// every place where it can find the player: the start-up screens, both lobbies, a waiting room, a match of
// each kind and the board editor. None may bring the app down, and the player's balance and counters move
// only where the event is one that books them.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "../app/app_fixture.h"
#include "../ludo/lobby_online_server.h"
#include "online/socket_utils.h"
#include "services/game_utils.h"
#include "services/user_data.h"

namespace {

using Handler = void (SocketUtils::*)(const std::string&);

/// The player's balance and counters.
const char* const kBooked[] = {
    "Coin",          "vsCompWin",  "totalPlayVsComp",  "vsOMPWin",  "totalPlayVsOMP",  "vsOVsFWin",
    "totalPlayVsF",  "SvsCompWin", "StotalPlayVsComp", "SvsOMPWin", "StotalPlayVsOMP", "SvsOVsFWin",
    "StotalPlayVsF", "BTwin"};

enum class Where { Splash, SignIn, Lobby, Waiting, Offline, Online, Editor };

struct Context {
    const char* name;
    Where where;
    bool snakes = false;
    bool friends = false;  ///< a friends room rather than a random one
    bool local = false;    ///< a match between people on this device rather than against the computer
};

/// Which of the booked values an event may move, by where it arrives.
enum class Books { Nothing, Profile, Credit, Join, Result };

struct Event {
    const char* name{};
    Handler handler{};
    const char* ludo{};            ///< the payload
    const char* snakes = nullptr;  ///< the payload in a Snakes & Ladders context, where it differs
    Books books = Books::Nothing;
};

const char* const kLudoSnapshot =
    R"({"IPW":[false,false,false,false],"WKN":[-1,-1,-1,-1],"Pos":[[-1,5,-1,-1],[-1,-1,-1,-1],)"
    R"([12,-1,-1,-1],[-1,-1,-1,-1]],"rSize":4,"bValue":500,"DP":5,"pIDs":["me-1","op-2","op-3","op-4"],)"
    R"("isvF":false,"isPLeave":[false,false,false,false],"playMode":[0,0,0,0],"LT":0,)"
    R"("IPKAO":[false,false,false,false]})";
const char* const kSnakesSnapshot =
    R"({"IPW":[false,false,false,false],"WKN":[-1,-1,-1,-1],"Pos":[4,-1,17,-1],"rSize":4,"bValue":500,)"
    R"("DP":3,"pIDs":["me-1","op-2","op-3","op-4"],"isvF":false,"isPLeave":[false,false,false,false],)"
    R"("playMode":[0,0,0,0]})";

const Event kEvents[] = {
    {"OSC", &SocketUtils::onSocketConnect, "true"},
    {"roomName", &SocketUtils::roomName, R"({"rID":"123456","myNo":0})"},
    {"GS", &SocketUtils::gameStart, "true"},
    {"DP", &SocketUtils::dicePoint, "6"},
    {"curP", &SocketUtils::setCurPlayerTurn, "0"},
    {"CCMP", &SocketUtils::checkCoinMovePosibleRunAction, R"({"n0":1,"n1":0,"n2":1,"n3":0})"},
    {"CT", &SocketUtils::serverCoinTouch, R"({"pNo":0,"pCNo":1})"},
    {"PW result", &SocketUtils::playerWin, R"({"pNo":0,"pwNo":0,"Result":true,"isLeave":false})", nullptr,
     Books::Result},
    {"PW own finish", &SocketUtils::playerWin, R"({"pNo":0,"pwNo":0,"Result":false,"isLeave":false})",
     nullptr, Books::Result},
    {"PW leave", &SocketUtils::playerWin, R"({"pNo":1,"pwNo":3,"Result":false,"isLeave":true})"},
    {"OPI", &SocketUtils::otherPlayerInformation,
     R"({"p1":"me-1","p2":"op-2","p3":"op-3","p4":"op-4","p5":"0","p6":"0"})"},
    {"UI", &SocketUtils::userInformation,
     R"({"id":"op-3","name":"Chen","pic":"4","country":5,"lvlNo":3,"winGame":2,"winRate":50,"coin":900})"},
    {"GI", &SocketUtils::gameInformation, kLudoSnapshot, kSnakesSnapshot},
    {"IRT", &SocketUtils::isRoomAvilable, "0"},
    {"MI", &SocketUtils::myInformation,
     R"({"id":"me-1","name":"Asha","pic":"3","coin":7000,"VCW":1,"VCPG":2,"OMPW":3,"OMPPG":4,"VFW":5,)"
     R"("VFPG":6,"SVCW":7,"SVCPG":8,"SOMPW":9,"SOMPPG":10,"SVFW":11,"SVFPG":12,"LvlNo":4,"Country":9})",
     nullptr, Books::Profile},
    {"RNF", &SocketUtils::roomNotFound, R"({"join":1,"msg":"","RS":4,"BV":"500","LT":0})", nullptr,
     Books::Join},
    {"vFGS", &SocketUtils::vsFGameStart, R"({"playMode":[0,0,0,2,2,2]})"},
    {"vsFRC", &SocketUtils::vsFReconnect, R"({"pIDs":["me-1","op-2","0","0","0","0"]})"},
    {"RD", &SocketUtils::RoomDelete, "true"},
    {"WCU", &SocketUtils::winCoinUpdate, R"({"coin":950,"vsF":1,"vsOMP":1,"SvsF":1,"SvsOMP":1})", nullptr,
     Books::Credit},
    {"LV", &SocketUtils::appLatestVersion, R"({"version":1.5})"},
    {"TPLR", &SocketUtils::thisPlayerLeaveGame, R"({"id":"op-3","BS":true})"},
    {"SNLCM", &SocketUtils::SNLCoinMove, "true"},
    {"LBDATA", &SocketUtils::leaderBoardData, R"({"data":[{"PlayerName":"Bo","wGame":9}]})"},
    {"RMSG", &SocketUtils::reciveMsg, R"({"msg":"Hi","name":"Bo","pNo":1,"emoji":0})"},
    {"gameFinish", &SocketUtils::gameIsFinish, "true"},
    {"setAuto", &SocketUtils::setAutoPlayer, "0"},
};

const Event& named(const std::string& name) {
    for (const Event& event : kEvents) {
        if (name == event.name) return event;
    }
    throw std::invalid_argument(name);
}

/// The values that an event may move where it arrived; empty when it books nothing there.
std::set<std::string> mayMove(const Event& event, const Context& context) {
    switch (event.books) {
        case Books::Nothing:
            return {};
        case Books::Profile:  // the server's own account replaces the stored one wherever it comes
            return {std::begin(kBooked), std::end(kBooked)};
        case Books::Credit:
            return {"Coin", "vsOVsFWin", "vsOMPWin", "SvsOVsFWin", "SvsOMPWin"};
        case Books::Join:  // the entry of the room joined from a lobby
            if (context.where != Where::Lobby) return {};
            return {"Coin", "totalPlayVsF", "StotalPlayVsF"};
        case Books::Result:  // a prize only for the online match that the server finished
            if (context.where != Where::Online) return {};
            return {std::begin(kBooked), std::end(kBooked)};
    }
    return {};
}

class EventTable : public AppFixture, public ::testing::WithParamInterface<Context> {
  protected:
    void TearDown() override {
        server_.reset();
        AppFixture::TearDown();
    }

    /// A booted app connected to a server of its own, showing `context`.
    void show(const Context& context) {
        // The splash is the first scene of a start; every other place is reached from wherever the last
        // event left the app.
        if (!app_ || context.where == Where::Splash) {
            server_.reset();  // its destructor drops the client's connection
            app_.reset();     // one engine at a time
            boot();
            server_ = std::make_unique<LobbyServer>();
        }
        if (!SocketUtils::get()->isConnected()) server_->connect([this] { frames(1); });
        storeAccount();
        enter(context);
    }

    /// The player's account and the room settings that each place starts from.
    static void storeAccount() {
        UserData& data = *UserData::get();
        data.setStringForKey("myID", "me-1");
        data.setStringForKey("PlayerName", "Asha");
        data.setStringForKey("entryAmount", "500");
        data.setStringForKey("winAmount", "1875");
        const std::pair<const char*, int> numbers[] = {
            {"Coin", 5000},         {"totalPlayVsF", 3},     {"StotalPlayVsF", 3},
            {"totalPlayVsComp", 4}, {"vsCompWin", 2},        {"ompTotalPlayer", 2},
            {"compTotalPlayer", 2}, {"localTotalPlayer", 2}, {"myNo", 0},
        };
        for (const auto& [key, value] : numbers) data.setIntegerForKey(key, value);
        data.setBoolForKey("isLogIn", true);
        data.setBoolForKey("ReJoin", false);
        data.setBoolForKey("isReconnecting", false);
        GameUtils& game = *GameUtils::get();
        game.SpeedBar = 0.2f;
        game.isPWF = game.isPWFJoiner = game.isRejoinInGame = false;
        game.isLudoLobby = true;  // the lobby left last
    }

    /// Goes to the place, as the router and the server's first events would take the player there.
    void enter(const Context& context) {
        GameUtils& game = *GameUtils::get();
        const int match = static_cast<int>(context.snakes ? SceneId::SNLMatch : SceneId::LudoMatch);
        switch (context.where) {
            case Where::Splash:
                break;
            case Where::SignIn:
                game.createScene(static_cast<int>(SceneId::LoginChoice), 0, 0);
                break;
            case Where::Lobby:
                game.createScene(static_cast<int>(context.snakes ? SceneId::SNLLobby : SceneId::LudoLobby), 0,
                                 0);
                break;
            case Where::Offline:
                game.playerMode = context.local ? std::array<int, 6>{0, 0, 0, 0, 2, 2}
                                                : std::array<int, 6>{0, 1, 1, 1, 2, 2};
                game.createScene(
                    match,
                    static_cast<int>(context.local ? GameMode::LocalMultiplayer : GameMode::VsComputer), 0);
                break;
            case Where::Waiting:
            case Where::Online:
                game.isPWF = context.friends;
                game.playerMode = {0, 0, 0, 0, 2, 2};
                game.createScene(match, static_cast<int>(GameMode::Online), 0);
                frames(1);
                deliver(named("roomName"), context);
                if (context.friends) deliver(named("UI"), context);  // a player takes a slot
                if (context.where == Where::Online) deliver(named(context.friends ? "vFGS" : "GS"), context);
                break;
            case Where::Editor:
                game.createScene(static_cast<int>(SceneId::BoardEditor), 0, 0);
                break;
        }
        frames(2);
        UserData::get()->setBoolForKey("isOnline", true);
    }

    void deliver(const Event& event, const Context& context) {
        const char* payload = context.snakes && event.snakes ? event.snakes : event.ludo;
        (SocketUtils::get()->*event.handler)(payload);
    }

    static std::map<std::string, int> booked() {
        std::map<std::string, int> values;
        for (const char* key : kBooked) values[key] = UserData::get()->getIntegerForKey(key, 0);
        return values;
    }

    std::unique_ptr<LobbyServer> server_;
};

TEST_P(EventTable, EveryEventIsSafeAndBooksOnlyWhereItMay) {
    const Context& context = GetParam();
    for (const Event& event : kEvents) {
        SCOPED_TRACE(std::string(event.name) + " in " + context.name);
        show(context);
        ASSERT_TRUE(SocketUtils::get()->isConnected());
        UserData::get()->setBoolForKey("isReconnecting", std::string(event.name) == "GI");
        const auto before = booked();
        const int scene = GameUtils::get()->curScene;
        deliver(event, context);
        frames(90);  // long enough for what an event schedules: the result a second after a finish
        const auto after = booked();
        const std::set<std::string> movable = mayMove(event, context);
        for (const char* key : kBooked) {
            if (movable.contains(key)) continue;
            EXPECT_EQ(after.at(key), before.at(key)) << key;
        }
        // The server's rooms are not theirs: a match on this device and the board editor stay.
        if (context.where == Where::Offline || context.where == Where::Editor) {
            EXPECT_EQ(GameUtils::get()->curScene, scene);
        }
    }
}

const Context kContexts[] = {
    {"splash", Where::Splash},
    {"sign-in choice", Where::SignIn},
    {"Ludo lobby", Where::Lobby},
    {"Snakes lobby", Where::Lobby, true},
    {"Ludo random waiting room", Where::Waiting},
    {"Ludo friends waiting room", Where::Waiting, false, true},
    {"Snakes random waiting room", Where::Waiting, true},
    {"Snakes friends waiting room", Where::Waiting, true, true},
    {"Ludo against the computer", Where::Offline},
    {"Ludo local", Where::Offline, false, false, true},
    {"Ludo online", Where::Online},
    {"Ludo friends online", Where::Online, false, true},
    {"Snakes against the computer", Where::Offline, true},
    {"Snakes local", Where::Offline, true, false, true},
    {"Snakes online", Where::Online, true},
    {"Snakes friends online", Where::Online, true, true},
    {"board editor", Where::Editor},
};

INSTANTIATE_TEST_SUITE_P(Contexts, EventTable, ::testing::ValuesIn(kContexts),
                         [](const ::testing::TestParamInfo<Context>& param) {
                             std::string name;
                             for (const char c : std::string(param.param.name)) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

}  // namespace
