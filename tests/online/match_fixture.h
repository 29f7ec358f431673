#pragma once
// The online client's match handlers against a recording match on screen, with a real engine (for the
// writable directory and the running scene) and the services' scripted host.
#include <string>

#include "../engine/engine_fixture.h"
#include "../services/service_fixture.h"
#include "engine/core/scene.h"
#include "match_fake_view.h"
#include "online/socket_utils.h"
#include "services/game_utils.h"
#include "services/user_data.h"

class MatchEvents : public engine::testing::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_EQ(files_->ensureWritableDir(), std::nullopt);
        scene_ = engine::Node::make<engine::Scene>();
        director().runWithScene(scene_);
        match_ = engine::Node::make<RecordingMatch>();
        scene_->addChild(match_);
        client().picPlayerNo = 100;
        client().picSlotNo = 100;
        client().isVsF = false;
        GameUtils& game = *GameUtils::get();
        game.curScene = static_cast<int>(SceneId::LudoMatch);
        game.isPWF = false;
        game.isRejoinInGame = false;
        game.ruleMode = 0;
        UserData& store = *UserData::get();
        store.setBoolForKey("isOnline", true);
        store.setBoolForKey("isReconnecting", false);
        store.setBoolForKey("ReJoin", false);
        store.setStringForKey("roomID", "");
        store.setStringForKey("winAmount", "0");
        store.setStringForKey("entryAmount", "0");
        for (int k = 1; k <= 6; ++k) {
            for (const char* prefix : {"opID", "opName", "opPic"}) {
                store.setStringForKey((prefix + std::to_string(k)).c_str(), "");
            }
        }
        seatRoom(4, 0, "");
    }
    void TearDown() override {
        match_.reset();
        scene_.reset();
        EngineFixture::TearDown();
    }

    static SocketUtils& client() { return *SocketUtils::get(); }
    static UserData& store() { return *UserData::get(); }
    RecordingMatch& match() { return *match_; }

    /// A board of `seats`, the own server seat `own`, and the seat kinds by local seat ("HHCE..."), the
    /// rest empty.
    void seatRoom(int seats, int own, const std::string& kinds) {
        match_->seats = seats;
        store().setIntegerForKey("myNo", own);
        for (int i = 0; i < 6; ++i) {
            const char c = i < static_cast<int>(kinds.size()) ? kinds[static_cast<std::size_t>(i)] : 'E';
            const SeatType kind = c == 'H' ? SeatType::Human : c == 'C' ? SeatType::CPU : SeatType::Empty;
            GameUtils::get()->playerMode[static_cast<std::size_t>(i)] = static_cast<int>(kind);
            store().setIntegerForKey(("playerMode" + std::to_string(i + 1)).c_str(), static_cast<int>(kind));
        }
    }
    /// The seat kinds by local seat as letters (H, C, E), from the shared state; the settings must agree.
    static std::string seatKinds() {
        std::string kinds;
        for (int i = 0; i < 6; ++i) {
            const SeatType kind = GameUtils::get()->seatType(i);
            const int stored = store().getIntegerForKey(("playerMode" + std::to_string(i + 1)).c_str(), -1);
            EXPECT_EQ(stored, static_cast<int>(kind)) << "seat " << i;
            kinds += kind == SeatType::Human ? 'H' : kind == SeatType::CPU ? 'C' : 'E';
        }
        return kinds;
    }
    void showSnakes() {
        match_->scene = SceneId::SNLMatch;
        GameUtils::get()->curScene = static_cast<int>(SceneId::SNLMatch);
    }

    ServiceSetup services_;
    std::shared_ptr<engine::Scene> scene_;
    std::shared_ptr<RecordingMatch> match_;
};
