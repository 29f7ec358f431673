#pragma once
// The services with a scripted host and a fake game-server client; settings live in the process's
// in-memory store, so each test writes the keys it relies on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/scripted_host.h"
#include "services/game_utils.h"
#include "services/server_link.h"
#include "services/user_data.h"

/// Records what would go to the game server.
class FakeServerLink final : public ServerLink {
  public:
    void logIn(const std::string& payload) override { logins.push_back(payload); }
    void updatePlayerProfilePic(const std::string& payload) override { pictures.push_back(payload); }
    void updatePlayerCoin(int coins) override { coinUpdates.push_back(coins); }
    int pictureSeat() const override { return seat; }
    int pictureSlot() const override { return slot; }
    bool roomMatchRunning() const override { return matchRunning; }

    std::vector<std::string> logins, pictures;
    std::vector<int> coinUpdates;
    int seat = 100, slot = 100;
    bool matchRunning = false;
};

/// While it lives: a scripted host, the fake client registered, and the settings the services read reset.
struct ServiceSetup {
    ServiceSetup() {
        auto scripted = std::make_unique<host::ScriptedHost>();
        host = scripted.get();
        host::install(std::move(scripted));
        ServerLink::current = &link;
        GameUtils::get()->curScene = 0;
        GameUtils::get()->isPWF = false;
        UserData& data = *UserData::get();
        for (const char* key : {"isOnline", "isUpdateData", "isChangePic"}) data.setBoolForKey(key, false);
        data.setStringForKey("myID", "player-7");
        data.setStringForKey("username", "");
        data.setIntegerForKey("Coin", 0);
        data.setIntegerForKey("ProfileImgNo", 1);
    }
    ~ServiceSetup() {
        ServerLink::current = nullptr;
        host::install(nullptr);
    }
    ServiceSetup(const ServiceSetup&) = delete;
    ServiceSetup& operator=(const ServiceSetup&) = delete;

    host::ScriptedHost* host = nullptr;
    FakeServerLink link;
};

class ServiceTest : public ::testing::Test {
  protected:
    ServiceSetup services;
    host::ScriptedHost*& host_ = services.host;
    FakeServerLink& link_ = services.link;
};
