/*
 * Follows a Facebook sign-in from the request to the host, through the host's answer, to what the
 * game server and the stored username receive. A good login answer sends one payload to the link
 * and makes the host ask the Graph API for picture and name; that second answer updates the
 * profile and starts a download. Taking the host's calls also empties its record, so each check
 * sees what happened since the last one. FBUtils and the HTTP client are shared by all tests here,
 * which is why leftovers are cleared or waited out.
 */
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "service_fixture.h"
#include "services/fb_utils.h"
#include "services/http.h"

namespace {

using FacebookLogin = ServiceTest;

// Builds the exact payload text, so key order matters too. The name goes in as it stands: one with
// quotes must be passed already escaped.
std::string login(const std::string& name, const std::string& picture) {
    return R"({"uID":"fb-42","uName":")" + name + R"(","uPicLink":")" + picture + R"(","Coin":"10000"})";
}

TEST_F(FacebookLogin, AGoodAnswerSignsInOnceAndAsksForThePicture) {
    FBUtils& fb = *FBUtils::get();
    fb.login("");
    EXPECT_EQ(host_->takeCalls(), std::vector<std::string>{R"(loginToFacebook("public_profile"))"});
    native::facebookLoggedIn(true, "ok",
                             R"({"id":"fb-42","name":"Ana \"A\" Lee","picture_url":"https://p/1.jpg"})");
    // The quotes around A are escaped in the payload, while the stored username on the next line
    // holds them plain.
    EXPECT_EQ(link_.logins, std::vector<std::string>{login(R"(Ana \"A\" Lee)", "https://p/1.jpg")});
    EXPECT_EQ(UserData::get()->getStringForKey("username", ""), "Ana \"A\" Lee");
    EXPECT_EQ(host_->takeCalls(),
              std::vector<std::string>{R"(sendApiGraphRequest("picture.type(large),name,id"))"});
}

TEST_F(FacebookLogin, AFailedOrUnusableAnswerSendsNothing) {
    const struct {
        bool ok;
        // Apart from the first row the host reports success, so it is the answer's text that has
        // to be refused. An id must be a string with something other than spaces in it.
        std::string user;
    } cases[] = {
        {false, R"({"id":"fb-42","name":"Ana"})"},
        {true, R"({"id":"fb-42","name":)"},  // cut short
        {true, R"({"name":"Ana"})"},         // no id
        {true, R"({"id":"","name":"Ana"})"},
        {true, R"({"id":"  ","name":"Ana"})"},
        {true, R"({"id":42,"name":"Ana"})"},
        {true, R"(["fb-42"])"},
        {true, "{\"id\":\"fb-42\",\"name\":\"\xff\xfe\"}"},  // not UTF-8
        {true, ""},
    };
    FBUtils& fb = *FBUtils::get();
    for (const auto& c : cases) {
        fb.login("");
        // Drops the login request, so that the emptiness check below sees just what the answer
        // caused.
        host_->takeCalls();
        native::facebookLoggedIn(c.ok, "", c.user);
        EXPECT_TRUE(link_.logins.empty()) << c.user;
        EXPECT_TRUE(host_->takeCalls().empty()) << c.user;
        EXPECT_EQ(UserData::get()->getStringForKey("username", ""), "") << c.user;
    }
}

TEST_F(FacebookLogin, AMissingPictureAddressIsSentEmpty) {
    FBUtils::get()->login("friends");
    EXPECT_EQ(host_->takeCalls(), std::vector<std::string>{R"(loginToFacebook("user_friends"))"});
    native::facebookLoggedIn(true, "ok", R"({"id":"fb-42","name":"Ana"})");
    EXPECT_EQ(link_.logins, std::vector<std::string>{login("Ana", "")});
}

// The limit of 30 counts bytes but never splits a character. In the Hindi name ten characters take
// 28 bytes, nine of three bytes and a space, and the next would end at byte 31. Seven emoji of
// four bytes also take 28, and the eighth would end at byte 32.
TEST_F(FacebookLogin, NamesAreCutToThirtyBytesBeforeACharacter) {
    const struct {
        std::string name, kept;
    } cases[] = {
        {std::string(40, 'a'), std::string(30, 'a')},
        {std::string(30, 'b'), std::string(30, 'b')},
        // Devanagari letters are three bytes each: the 30th byte is inside the eleventh character.
        {"अनामिका शर्मा वर्मा", "अनामिका शर"},
        {"😀😀😀😀😀😀😀😀", "😀😀😀😀😀😀😀"},
    };
    for (const auto& c : cases) {
        // The link lives for the whole test, so the previous name's payload would otherwise still
        // be listed.
        link_.logins.clear();
        FBUtils::get()->onUserInfo(R"({"id":"fb-42","name":")" + c.name + R"("})");
        EXPECT_EQ(UserData::get()->getStringForKey("username", ""), c.kept);
        EXPECT_EQ(link_.logins, std::vector<std::string>{login(c.kept, "")});
    }
}

TEST_F(FacebookLogin, NoLogLineCarriesTheAccountId) {
    std::ostringstream logged;
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(logged);
    auto logger = spdlog::default_logger();
    const auto level = logger->level();
    // The default logger outlives this test, while the sink refers to the local stream. The sink
    // must therefore be removed before the function returns, or later log lines would write to a
    // dead object.
    logger->sinks().push_back(sink);
    logger->set_level(spdlog::level::trace);

    FBUtils& fb = *FBUtils::get();
    fb.login("");
    native::facebookLoggedIn(true, "ok", R"({"id":"5550123","name":"Ana"})");
    native::facebookApiAnswered(R"({"id":"5550123","name":"Ana","picture":{"data":{"url":""}}})");
    // A cut-short answer takes the failure path, whose log line must not quote the text either.
    native::facebookLoggedIn(true, "ok", R"({"id":"5550123","name":)");

    logger->sinks().pop_back();
    logger->set_level(level);
    // Without any output the search for the id would pass and prove nothing.
    EXPECT_FALSE(logged.str().empty());
    EXPECT_EQ(logged.str().find("5550123"), std::string::npos) << logged.str();
}

using GraphAnswer = ServiceTest;

/// Answers carry a picture address that nobody serves; the download that it starts is waited out here.
void drainDownloads() {
    // Gives up after 2000 rounds of 5 ms, about ten seconds, even if a download is still pending.
    for (int i = 0; i < 2000 && httpClient().pending() > 0; ++i) {
        httpClient().poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

constexpr const char* kPictureAnswer =
    R"({"picture":{"data":{"url":"http://127.0.0.1:9/me.png"}},"name":"Ana B"})";

TEST_F(GraphAnswer, APictureIsReportedOnceFromALobbyAndKeptForLaterInAMatch) {
    FBUtils& fb = *FBUtils::get();
    UserData& data = *UserData::get();
    data.setBoolForKey("isChangePic", true);

    GameUtils::get()->curScene = static_cast<int>(SceneId::LudoMatch);
    fb.requestAPIGraph("picture.type(large)");
    native::facebookApiAnswered(kPictureAnswer);
    // A match scene still takes over the address but reports nothing, and isChangePic stays set
    // for a later answer.
    EXPECT_TRUE(link_.pictures.empty());
    EXPECT_TRUE(data.getBoolForKey("isChangePic", false));
    EXPECT_EQ(fb.profilePicUrl, "http://127.0.0.1:9/me.png");

    GameUtils::get()->curScene = static_cast<int>(SceneId::SNLLobby);
    native::facebookApiAnswered(kPictureAnswer);
    // The first answer in the lobby cleared isChangePic, so this identical one adds no second
    // report.
    native::facebookApiAnswered(kPictureAnswer);
    EXPECT_EQ(link_.pictures,
              std::vector<std::string>{R"({"uId":"player-7","pic":"http://127.0.0.1:9/me.png"})"});
    EXPECT_FALSE(data.getBoolForKey("isChangePic", true));
    EXPECT_EQ(fb.getUserName(), "Ana B");
    // The next test expects no pending downloads on the same client.
    drainDownloads();
}

TEST_F(GraphAnswer, OtherTagsAndUnreadableAnswersAreIgnored) {
    FBUtils& fb = *FBUtils::get();
    // A marker value: an answer that was wrongly accepted would overwrite it.
    fb.profilePicUrl = "kept";
    fb.onAPI("/friends", kPictureAnswer);
    fb.onAPI("/me", R"({"picture":{"data":{"url":"http://x/y.png"}})");  // cut short
    fb.onAPI("/me", R"({"picture":{"data":"http://x/y.png"}})");         // no address inside
    fb.onAPI("/me", R"({"picture":[1,2]})");
    EXPECT_EQ(fb.profilePicUrl, "kept");
    EXPECT_EQ(httpClient().pending(), 0u);
}

TEST_F(GraphAnswer, DeeplyNestedAnswersDoNotExhaustTheStack) {
    // The brackets are balanced, so the text cannot be turned down merely as cut short. A reader
    // that recursed once per level would go 100,000 calls deep.
    const std::string deep = R"({"picture":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    FBUtils::get()->profilePicUrl.clear();
    FBUtils::get()->onAPI("/me", deep);
    EXPECT_EQ(FBUtils::get()->profilePicUrl, "");
}

}  // namespace
