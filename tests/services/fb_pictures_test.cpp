/*
 * Runs profile-picture downloads against a local route server and checks both the saved file and
 * the views that show it. FBUtils::updateWithUrl starts a transfer, waitForDownloads polls the
 * shared client until it ends, and a good picture replaces the file under the data directory.
 * Where it then appears depends on shared state: the current scene number, the friends-room flag,
 * the seat and slot given by the fake link and the chosen avatar. The placement table skips the
 * network and calls afterSave directly.
 */
#include <SDL_image.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>
#include <tuple>

#include "../engine/engine_fixture.h"
#include "engine/io/files.h"
#include "fake_views.h"
#include "route_server.h"
#include "service_fixture.h"
#include "services/fb_utils.h"
#include "services/http.h"
#include "services/views.h"

namespace {

using testing_support::Route;
using testing_support::RouteServer;

using Shown = ShownPicture;

// Keeps whole paths, unlike FakeMatch, because the lobby test compares them with the saved file's
// full path.
class FakeLobby : public engine::Layer, public LobbyView {
  public:
    void showCoins(const std::string&) override {}
    engine::Node* coinAnchor() override { return nullptr; }
    engine::Node* lobbyLayer() override { return this; }
    void showProfilePicture(const std::string& path) override { pictures.push_back(path); }
    std::vector<std::string> pictures;
};

class Pictures : public engine::testing::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A nullopt means success here. Downloads are saved in this directory, so nothing below
        // makes sense without it.
        ASSERT_EQ(files_->ensureWritableDir(), std::nullopt);
        scene_ = engine::Node::make<engine::Scene>();
        director().runWithScene(scene_);
        match_ = engine::Node::make<FakeMatch>();
        scene_->addChild(match_);
        GameUtils::get()->curScene = static_cast<int>(SceneId::LudoMatch);
        GameUtils::get()->isPWF = true;
    }
    void TearDown() override {
        // Downloads end first, while the scene and the engine that their completion may touch
        // still exist. The nodes are then released before the engine is torn down.
        waitForDownloads();
        match_.reset();
        scene_.reset();
        EngineFixture::TearDown();
    }

    std::filesystem::path saved(const std::string& name) { return dir() / "data" / name; }

    /// A picture of that size in that format, as a server would send it.
    std::string picture(int w, int h, bool jpeg = false) {
        // All four channels are 200, alpha included; the tests tell pictures apart by size alone.
        // The cast widens the product before it is multiplied.
        std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 200);
        const auto file = dir() / (jpeg ? "made.jpg" : "made.png");
        if (jpeg) {
            // The surface borrows the vector's memory, so rgba has to outlive it. The row length
            // is w * 4 because a pixel takes four bytes.
            SDL_Surface* s =
                SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
            EXPECT_EQ(IMG_SaveJPG(s, file.c_str(), 90), 0);
            SDL_FreeSurface(s);
        } else {
            EXPECT_TRUE(engine::savePng(file.string(), w, h, rgba));
        }
        const auto bytes = engine::readFile(file);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }

    void waitForDownloads() {
        // The wait is capped at 2000 rounds of 5 ms, about ten seconds, so a stuck transfer cannot
        // hang the run.
        for (int i = 0; i < 2000 && httpClient().pending() > 0; ++i) {
            httpClient().poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    /// The size of the saved picture, or nullopt when the file holds no picture.
    std::optional<std::pair<int, int>> savedSize(const std::string& name) {
        const auto bytes = engine::readFile(saved(name));
        const auto image = bytes ? engine::decodeImage(*bytes) : std::nullopt;
        if (!image) return std::nullopt;
        return std::pair{image->width, image->height};
    }

    ServiceSetup services;
    std::shared_ptr<engine::Scene> scene_;
    std::shared_ptr<FakeMatch> match_;
};

TEST_F(Pictures, OnlyWholePngOrJpegPicturesWithinTheLimitsAreSavedAndShown) {
    std::string big = picture(8, 6);
    // The picture at the front is good and the rest is zero padding, which makes the file one byte
    // longer than 2 MiB.
    big.resize(2 * 1024 * 1024 + 1, '\0');
    std::string huge = picture(8, 6);
    // PNG stores the width in bytes 16 to 19, highest byte first, so 00 00 10 00 is 16 * 256 =
    // 4096.
    huge[16] = 0, huge[17] = 0, huge[18] = 0x10, huge[19] = 0;  // IHDR width 4096
    std::string broken = picture(8, 6);
    // Half of the file still begins with the PNG signature, so looking at the first bytes is not
    // enough to refuse it.
    broken.resize(broken.size() / 2);
    // One redirect leads to another route and must be followed; the other points at a local file
    // and must be refused, just like the file address given directly in the cases below.
    RouteServer server({
        {"/pic.png", {"200 OK", "", picture(8, 6)}},
        {"/pic.jpg", {"200 OK", "", picture(10, 4, true)}},
        {"/redirect", {"302 Found", "Location: /pic.png\r\n", ""}},
        {"/to-file", {"302 Found", "Location: file:///etc/hostname\r\n", ""}},
        {"/text", {"200 OK", "", "hello"}},
        {"/huge", {"200 OK", "", huge}},
        {"/big", {"200 OK", "", big}},
        {"/broken", {"200 OK", "", broken}},
    });
    const struct {
        std::string url;
        // A nullopt marks an address whose download must change nothing.
        std::optional<std::pair<int, int>> size;
    } cases[] = {
        {server.url("/pic.png"), std::pair{8, 6}},  {server.url("/pic.jpg"), std::pair{10, 4}},
        {server.url("/redirect"), std::pair{8, 6}}, {server.url("/to-file"), std::nullopt},
        {server.url("/text"), std::nullopt},        {server.url("/huge"), std::nullopt},
        {server.url("/big"), std::nullopt},         {server.url("/broken"), std::nullopt},
        {server.url("/missing"), std::nullopt},     {"file:///etc/hostname", std::nullopt},
    };
    services.link.seat = 2;
    services.link.slot = 1;
    for (const auto& c : cases) {
        // Each case starts from a three-byte file that is no picture. For a refused download
        // savedSize then gives nullopt, and the unchanged bytes prove that the old file was left
        // alone.
        ASSERT_TRUE(
            engine::Files::writeAtomically(saved("player2.png"), std::vector<uint8_t>{'o', 'l', 'd'}));
        match_->shown.clear();
        FBUtils::get()->updateWithUrl(c.url, "player2.png");
        waitForDownloads();
        EXPECT_EQ(savedSize("player2.png"), c.size) << c.url;
        if (c.size) {
            // One download fills both places, the seat first at width 110 and then the waiting
            // slot at width 117.
            EXPECT_EQ(match_->shown,
                      (std::vector<Shown>{{"seat", 2, "player2.png", 110}, {"slot", 1, "player2.png", 117}}))
                << c.url;
        } else {
            EXPECT_EQ(engine::readFile(saved("player2.png")), (std::vector<uint8_t>{'o', 'l', 'd'})) << c.url;
            EXPECT_TRUE(match_->shown.empty()) << c.url;
        }
        // No partial file may stay behind, whether the download was accepted or not.
        EXPECT_FALSE(std::filesystem::exists(saved("player2.png.part"))) << c.url;
    }
}

TEST_F(Pictures, NoCacheKeepsShowingTheOldPicture) {
    RouteServer server({{"/new.png", {"200 OK", "", picture(8, 6)}}});
    const std::string old = picture(2, 2);
    ASSERT_TRUE(
        engine::Files::writeAtomically(saved("player3.png"), std::vector<uint8_t>(old.begin(), old.end())));
    const std::string byPath = saved("player3.png").string();
    // Loads the old picture under its full path and its bare name, so that both are cached at
    // width 2. Without this the checks at the end could pass without any cache being refreshed.
    ASSERT_EQ(textures_->file(byPath)->pixelWidth(), 2);
    ASSERT_EQ(textures_->file("player3.png")->pixelWidth(), 2);

    FBUtils::get()->updateWithUrl(server.url("/new.png"), "player3.png");
    waitForDownloads();
    EXPECT_EQ(textures_->file(byPath)->pixelWidth(), 8);
    EXPECT_EQ(textures_->file("player3.png")->pixelWidth(), 8);
}

TEST_F(Pictures, ADownloadThatEndsAfterItsSceneHasGoneShowsNothing) {
    RouteServer server({{"/pic.png", {"200 OK", "", picture(8, 6)}}});
    services.link.seat = 2;
    services.link.slot = 1;
    FBUtils::get()->updateWithUrl(server.url("/pic.png"), "player2.png");
    // A rematch: the same kind of scene, but another one.
    auto next = engine::Node::make<engine::Scene>();
    // The scene number stays the same and the fixture still holds the old scene and match, so
    // neither the number nor their lifetime can tell the service that the scene has left. The
    // frame lets the switch happen before the download is waited for.
    director().replaceScene(next);
    frames(1);
    waitForDownloads();
    // The file is still saved; it is just the showing that is dropped.
    EXPECT_TRUE(savedSize("player2.png"));
    EXPECT_TRUE(match_->shown.empty());
}

// Seat and slot are judged separately, so one can be refused while the other is filled. A seat
// must lie on the board, and a six-seat Ludo board takes no seat picture. A slot must be 0 to 5,
// in a friends room whose match has not started, and seat 0 never fills one. With four seats, seat
// 4 and slot 6 are each one past the end, so neither is shown.
TEST_F(Pictures, EachPlacementChecksItsOwnSeatOrSlot) {
    const struct {
        const char* what;
        int scene, seats, seat, slot;
        bool friends, running;
        // With nullptr the test uses the seat's own name, such as "player2.png" for seat 2. Any
        // other name must show nothing, even with a good seat and slot.
        const char* file;
        std::vector<Shown> shown;
    } cases[] = {
        {"four-seat Ludo friends room",
         5,
         4,
         2,
         1,
         true,
         false,
         nullptr,
         {{"seat", 2, "player2.png", 110}, {"slot", 1, "player2.png", 117}}},
        {"six-seat Ludo board keeps its avatars",
         5,
         6,
         2,
         1,
         true,
         false,
         nullptr,
         {{"slot", 1, "player2.png", 117}}},
        {"the local seat never fills a slot",
         5,
         4,
         0,
         1,
         true,
         false,
         nullptr,
         {{"seat", 0, "player0.png", 110}}},
        {"no slot", 5, 4, 2, 100, true, false, nullptr, {{"seat", 2, "player2.png", 110}}},
        {"no seat", 5, 4, 100, 1, true, false, nullptr, {{"slot", 1, "player100.png", 117}}},
        {"seat and slot past their arrays", 5, 4, 4, 6, true, false, nullptr, {}},
        {"negative seat and slot", 5, 4, -1, -1, true, false, nullptr, {}},
        {"the room's match already runs", 5, 4, 2, 1, true, true, nullptr, {{"seat", 2, "player2.png", 110}}},
        {"no friends room", 5, 4, 2, 1, false, false, nullptr, {{"seat", 2, "player2.png", 110}}},
        {"Snakes & Ladders, three seats",
         6,
         3,
         2,
         1,
         true,
         false,
         nullptr,
         {{"seat", 2, "player2.png", 110}, {"slot", 1, "player2.png", 117}}},
        {"not that seat's file", 5, 4, 2, 1, true, false, "FbProfilePic.png", {}},
        {"a lobby", 7, 4, 2, 1, true, false, nullptr, {}},
    };
    for (const auto& c : cases) {
        match_->shown.clear();
        match_->seats = c.seats;
        GameUtils::get()->curScene = c.scene;
        GameUtils::get()->isPWF = c.friends;
        services.link.matchRunning = c.running;
        const std::string file = c.file ? c.file : "player" + std::to_string(c.seat) + ".png";
        // Nothing in this test writes the file, since the placement goes by its name.
        FBUtils::get()->afterSave({c.seat, c.slot, scene_}, saved(file).string());
        EXPECT_EQ(match_->shown, c.shown) << c.what;
    }
}

TEST_F(Pictures, TheLobbyShowsTheOwnPictureWhileItIsTheChosenAvatar) {
    RouteServer server({{"/me.png", {"200 OK", "", picture(8, 6)}}});
    // The lobby is never added to a scene; being alive is enough for the service to reach it.
    auto lobby = engine::Node::make<FakeLobby>();
    GameUtils::get()->curScene = static_cast<int>(SceneId::LudoLobby);
    // With avatar 3 chosen the lobby must not be told of the picture, while with avatar 1 it must.
    // The download is the same both times.
    UserData::get()->setIntegerForKey("ProfileImgNo", 3);
    FBUtils::get()->updateWithUrl(server.url("/me.png"), "FbProfilePic.png");
    waitForDownloads();
    EXPECT_TRUE(lobby->pictures.empty());

    UserData::get()->setIntegerForKey("ProfileImgNo", 1);
    FBUtils::get()->updateWithUrl(server.url("/me.png"), "FbProfilePic.png");
    waitForDownloads();
    EXPECT_EQ(lobby->pictures, std::vector<std::string>{saved("FbProfilePic.png").string()});
}

}  // namespace
