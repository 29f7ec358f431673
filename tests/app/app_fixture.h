#pragma once
// The whole app, offscreen, with a scripted host and a fresh data directory; frames are stepped by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/app_boot.h"
#include "engine/io/key_value_store.h"
#include "host/scripted_host.h"
#include "services/game_utils.h"

class AppFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("tavlomi-app-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override {
        app_.reset();
        std::filesystem::remove_all(dir_);
    }
    void boot(engine::Size size = {768, 1024}) {
        // The shared state lives as long as the process; each test starts it afresh.
        GameUtils::get()->curScene = GameUtils::get()->lastScene = 0;
        BootOptions o;
        o.dataDir = dir_;
        o.windowSize = size;
        o.onScreen = false;
        o.sound = false;
        o.seed = 7;
        o.serverUrl = serverUrl_;
        o.probeUrl = probeUrl_;
        auto h = std::make_unique<host::ScriptedHost>();
        host_ = h.get();
        o.host = std::move(h);
        o.hooks.messageBox = [](const std::string&, const std::string&) {};
        app_ = std::make_unique<BootedApp>(std::move(o));
    }
    void reboot() {
        app_.reset();
        boot();
    }
    /// A player who signed in on an earlier run, with a reconnect, a rejoin and a panel left over from it.
    void bootSignedInBefore() {
        boot();
        store().set("isLogIn", "isLogIntrue");
        store().set("isReconnecting", "isReconnectingtrue");
        store().set("ReJoin", "ReJointrue");
        store().set("openMode", "2");
        reboot();
    }
    /// What the splash clears for a signed-in player on the way to the Ludo lobby.
    void expectRoomFlagsCleared() {
        EXPECT_EQ(store().get("isReconnecting"), "isReconnectingfalse");
        EXPECT_EQ(store().get("ReJoin"), "ReJoinfalse");
        EXPECT_EQ(store().get("openMode"), "-1");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) app_->runtime().frame(1.0 / 60, false);
    }
    engine::KeyValueStore& store() { return app_->runtime().store(); }

    std::filesystem::path dir_;
    /// The game server and the connectivity probe's page; without a server the probe fails at once.
    std::string serverUrl_;
    std::string probeUrl_;
    std::unique_ptr<BootedApp> app_;
    host::ScriptedHost* host_ = nullptr;
};
