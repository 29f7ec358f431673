/*
 * Calls the desktop host the way the game does, by class name, method name and JNI signature, and
 * checks both the answers and the side effects. The fixture replaces message box, clipboard,
 * browser and login callback with functions that record into its members, so nothing reaches the
 * real desktop. An empty result means that the host has no such method, which differs from a
 * method that answers false.
 */
#include "host/desktop_host.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "host/device_id.h"

namespace {

class Desktop : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's files;
        // the removal below clears what an earlier process with the same id may have left.
        dir_ = std::filesystem::temp_directory_path() / ("tavlomi-desktop-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        host::DesktopHostOptions o;
        o.dataDir = dir_;
        o.storePageUrl = "https://store.example/tavlomi";
        o.messageBox = [this](const std::string&, const std::string& text) { messages.push_back(text); };
        o.copyToClipboard = [this](const std::string& text) {
            clipboard = text;
            return true;
        };
        o.openUrl = [this](const std::string& url) { opened.push_back(url); };
        // Folds the outcome and the user into one string, so a test can compare the number, order
        // and content of logins in one step.
        o.entries.facebookLogin = [this](bool ok, const std::string&, const std::string& user) {
            logins.push_back(ok ? "ok:" + user : "failed:" + user);
        };
        host_ = std::make_unique<host::DesktopHost>(std::move(o));
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::optional<host::Value> call(const char* cls, const char* method, const char* signature,
                                    const std::vector<host::Value>& args = {}) {
        return host_->callStatic(cls, method, signature, args);
    }

    std::filesystem::path dir_;
    std::unique_ptr<host::DesktopHost> host_;
    std::vector<std::string> messages, opened, logins;
    std::string clipboard;
};

TEST_F(Desktop, HasNoAdsAndNoFacebookAndSaysSo) {
    // The fallback is true, the opposite of what is expected, so a method that is missing
    // altogether fails the check too.
    EXPECT_EQ(host::asBool(call("AdsManager", "hasRewardedAd", "()Z"), true), false);
    EXPECT_EQ(host::asBool(call("FacebookHandler", "isLoggedIn", "()Z"), true), false);
    EXPECT_TRUE(
        call("FacebookHandler", "loginToFacebook", "(Ljava/lang/String;)V", {std::string("public_profile")}));
    // The login call itself is answered, but its outcome arrives through the callback: one
    // failure, with no user.
    EXPECT_EQ(logins, std::vector<std::string>{"failed:"});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("not available"), std::string::npos);
    for (const char* method : {"initializeSdk", "showAd", "sendApiGraphRequest", "getVersion", "hideAd"}) {
        EXPECT_FALSE(call("AdsManager", method, "()V")) << method;
    }
}

TEST_F(Desktop, SharesThroughTheClipboardAndOpensTheStorePage) {
    call("HostActivity", "sharePrivateText", "(Ljava/lang/String;)V", {std::string("Room 123456 🎲")});
    EXPECT_EQ(clipboard, "Room 123456 🎲");
    call("HostActivity", "showShareContent", "()V");
    EXPECT_NE(clipboard.find("https://store.example/tavlomi"), std::string::npos);
    // One message for each of the two shares. ASSERT stops the test here if there are none to
    // index.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("Copied to the clipboard"), std::string::npos);
    call("HostActivity", "openAppStore", "()V");
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/tavlomi"});
}

TEST_F(Desktop, TheDeviceIdIsKeptInTheDataDirectory) {
    const std::string id = host::asString(call("HostActivity", "getUniqueID", "()Ljava/lang/String;"), "");
    EXPECT_TRUE(host::isDeviceId(id)) << id;
    // Reading the file directly gives the same id, so the host must have stored it there and not
    // just kept it in memory.
    EXPECT_EQ(host::loadOrCreateDeviceId(host::DesktopHost::deviceIdFile(dir_)), id);
}

TEST_F(Desktop, AMethodLookedUpByAnotherSignatureIsMissing) {
    // The three calls fail for different reasons: a return type that does not match, a number
    // where the signature asks for a string, and an unknown class.
    EXPECT_FALSE(call("HostActivity", "getUniqueID", "()I"));
    EXPECT_FALSE(call("HostActivity", "sharePrivateText", "(Ljava/lang/String;)V", {5}));
    EXPECT_FALSE(call("Activity", "openAppStore", "()V"));
    EXPECT_TRUE(opened.empty());
}

}  // namespace
