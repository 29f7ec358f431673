/*
 * Lets tests run match panels without a real match. A test sets the public fields of host_, shows
 * a panel against it, and then reads the recorded server calls, the host's fields and the stored
 * settings. SetUp starts the engine, installs the scripted host, resets the match and puts its
 * layer on a screen, in that order. A test that plays several matches calls resetMatch between
 * them.
 */
#pragma once
// The shared match panels on a real offscreen engine, sitting on a fake match that records what the
// panels ask of it. Settings live in the process's in-memory store; each test starts them afresh.
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../engine/engine_fixture.h"
#include "engine/io/archive.h"
#include "engine/render/render_context.h"
#include "engine/render/render_target.h"
#include "host/scripted_host.h"
#include "match/match_host.h"
#include "services/game_utils.h"
#include "services/user_data.h"

namespace match::testing {

// Writes each request down as text, in the order of arrival, so a test can compare the whole list
// and notice a repeated call.
class FakeServer final : public MatchServer {
  public:
    void leaveGame() override { calls.emplace_back("LG"); }
    bool leaveFriendsRoom() override {
        // The call is recorded even when sent is false, so the list shows attempts and not
        // deliveries.
        calls.emplace_back("LRvsF");
        return sent;
    }
    // The answer that leaveFriendsRoom gives. resetMatch does not restore it.
    bool sent = true;
    void reportComputerWin(Game game, int played, int won) override {
        // Seven games and four wins at Ludo become "UVCWP ludo 7 4".
        calls.push_back(std::string("UVCWP ") + (game == Game::Ludo ? "ludo " : "snakes ") +
                        std::to_string(played) + " " + std::to_string(won));
    }
    std::vector<std::string> calls;
};

class FakeHost final : public MatchHost {
  public:
    // A place of -1 means that no seat has finished there. The array's own zeros would put seat 0,
    // the local player, in all six places.
    FakeHost() : layer(engine::Node::make<engine::Layer>()) { places.fill(-1); }
    Game game() const override { return gameKind; }
    GameMode playMode() const override { return mode; }
    engine::Node& matchLayer() override { return *layer; }
    int seatCount() const override { return static_cast<int>(seats.size()); }
    SeatView seat(int s) const override {
        // A number outside the seats gives a default seat instead of reading past the vector.
        // Until seatFour is called there are no seats, so that holds for every number.
        return s >= 0 && s < seatCount() ? seats[static_cast<size_t>(s)] : SeatView{};
    }
    int seatAtPlace(int place) const override {
        return place >= 0 && place < 6 ? places[static_cast<size_t>(place)] : -1;
    }
    bool isGameOver() const override { return over; }
    bool turnBegun() const override { return begun; }
    void setMatchPaused(bool on) override { paused = on; }
    void setDiceEnabled(bool on) override { dice = on; }
    bool isPanelOpen(ScenePanel p) const override { return open.contains(p); }
    void closePanel(ScenePanel p) override { open.erase(p); }
    void openPanel(ScenePanel p) override {
        // Only panels that the test has listed in has can open; a request for another is dropped.
        if (has.contains(p)) open.insert(p);
    }
    bool isAutoPlay() const override { return autoPlay; }
    void endAutoPlay() override {
        autoPlay = false;
        // Counted as well as switched off, so a test can tell one call from two.
        ++autoEnds;
    }
    // A real server takes precedence, and the fake then records nothing.
    MatchServer& server() override { return realServer ? *realServer : fakeServer; }

    /// Four seats: the local player and three opponents, all taking part.
    void seatFour(SeatType others = SeatType::CPU) {
        // Replaces the whole list, so seats that an earlier match emptied are taken again.
        seats = {{"Asha", 0, SeatType::Human, ""},
                 {"Bo", 1, others, ""},
                 {"Chen", 2, others, ""},
                 {"Dara", 3, others, ""}};
    }

    Game gameKind = Game::Ludo;
    GameMode mode = GameMode::VsComputer;
    // Shared ownership keeps the layer alive while it is moved from one scene to the next.
    std::shared_ptr<engine::Layer> layer;
    std::vector<SeatView> seats;
    std::array<int, 6> places{};
    bool over = false;
    bool begun = true;
    bool paused = false, dice = true, autoPlay = false;
    int autoEnds = 0;
    // The panels now open, and those that the scene has at all.
    std::set<ScenePanel> open, has;
    FakeServer fakeServer;
    /// When set, the server that the panels reach in place of the recording one.
    std::unique_ptr<MatchServer> realServer;
};

class MatchFixture : public engine::testing::EngineFixture {
  protected:
    void SetUp() override {
        // The base comes first, since the textures, director and renderer used below belong to it.
        EngineFixture::SetUp();
        auto key = engine::parseKeyHex(engine::build::kArchiveKeyHex);
        // Stops the setup on a key that does not parse, before the next line reads the value.
        ASSERT_TRUE(key.has_value());
        textures_->setArchiveKey(*key);
        for (int n = 1; n <= 5; ++n) textures_->addSheet("ImgData-" + std::to_string(n) + ".plist");
        auto scripted = std::make_unique<host::ScriptedHost>();
        // The plain pointer is taken before the move, which leaves scripted empty. It does not own
        // the host.
        hostCalls_ = scripted.get();
        host::install(std::move(scripted));
        resetMatch();
        useScreen(1024);
    }
    /// The settings and the fake match as a new match finds them.
    void resetMatch() {
        // Game kind, mode, seats, sent and realServer are not touched here and keep what the last
        // match gave them.
        host_.places.fill(-1);
        host_.over = false;
        host_.fakeServer.calls.clear();
        GameUtils& game = *GameUtils::get();
        game.curScene = static_cast<int>(SceneId::LudoMatch);
        game.isPWF = false;
        UserData& data = *UserData::get();
        // Counters not listed here keep their values, so a test that relies on one has to set it
        // first.
        for (const char* k : {"vsCompWin", "totalPlayVsComp", "vsOMPWin", "vsOVsFWin", "totalPlayVsF",
                              "SvsCompWin", "StotalPlayVsComp", "SvsOMPWin", "SvsOVsFWin", "StotalPlayVsF",
                              "Coin", "launguage_id", "openMode"}) {
            data.setIntegerForKey(k, 0);
        }
        for (const char* k : {"isOnline", "isUpdateData", "rateUsDone"}) data.setBoolForKey(k, false);
        data.setStringForKey("winAmount", "0");
        data.setStringForKey("entryAmount", "0");
        data.setStringForKey("myID", "me-1");
    }
    void TearDown() override {
        // Takes the scripted host out before the engine shuts down; hostCalls_ should not be used
        // after this.
        host::install(nullptr);
        EngineFixture::TearDown();
    }
    /// A screen 768 wide and `height` high, with a fresh match on it.
    void useScreen(float height) {
        director().setDesign(768, {768, height}, 1024, 1680);
        renderer_->setView({0, 0, 768, height}, {768, height}, {0, 0, 768, height});
        scene_ = engine::Node::make<engine::Scene>();
        scene_->setContentSize({768, height});
        // The layer may still hang in the scene of an earlier call and has to leave it before it
        // can join the new one.
        host_.layer->removeFromParent();
        host_.layer->setContentSize({768, height});
        scene_->addChild(host_.layer);
        director().runWithScene(scene_);
        // One frame passes with the new scene before the test goes on.
        frames(1);
    }
    void tap(engine::Vec2 at) {
        // Press and release fall on the same point with no frame between them.
        director().touchBegan(at);
        director().touchEnded(at);
    }
    /// Draws the running scene into a PNG, for a person to look at.
    void shot(const std::string& name) {
        const engine::Size s = director().visibleSize();
        engine::RenderTarget target(sdl_, {0, 0, s.width, s.height}, 1);
        // The push needs its pop below, or later frames would go on drawing into this local target
        // after it is gone.
        renderer_->pushTarget(target);
        engine::RenderContext ctx;
        ctx.renderer = renderer_.get();
        scene_->visit(ctx);
        renderer_->popTarget();
        // Without this variable no file is written, but the scene has still been drawn once.
        if (const char* out = std::getenv("TAVLOMI_GALLERY")) {
            target.savePng(std::string(out) + "/" + name + ".png", sdl_);
        }
    }
    int coins() const { return UserData::get()->getIntegerForKey("Coin", 0); }
    int stored(const char* key) const { return UserData::get()->getIntegerForKey(key, 0); }

    FakeHost host_;
    std::shared_ptr<engine::Scene> scene_;
    host::ScriptedHost* hostCalls_ = nullptr;
};

}  // namespace match::testing
