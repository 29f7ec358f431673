/*
 * Answers host calls by name on the desktop. callStatic() first looks up class, method and
 * signature in a fixed table, then passes the call to the handler for that class. An empty
 * optional means the method is not there or could not answer, while a method with nothing to
 * return gives a default Value. Effects on the player's desktop go through the functions in
 * options_, each tested before use because it may be unset.
 */
#include "host/desktop_host.h"

#include <algorithm>
#include <array>

#include "host/device_id.h"

namespace host {

namespace {
constexpr const char* kTitle = "Tavlomi";

/// The methods this host has, with the signatures they are looked up by.
struct Method {
    std::string_view className, name, signature;
};
// A method missing here is refused before any handler sees it, so a new one needs a row as well as
// its code.
constexpr std::array kMethods{
    Method{"HostActivity", "getUniqueID", "()Ljava/lang/String;"},
    Method{"HostActivity", "showShareContent", "()V"},
    Method{"HostActivity", "sharePrivateText", "(Ljava/lang/String;)V"},
    Method{"HostActivity", "openAppStore", "()V"},
    Method{"AdsManager", "hasRewardedAd", "()Z"},
    Method{"FacebookHandler", "isLoggedIn", "()Z"},
    Method{"FacebookHandler", "loginToFacebook", "(Ljava/lang/String;)V"},
};

bool has(std::string_view className, std::string_view method, std::string_view signature) {
    return std::ranges::any_of(kMethods, [&](const Method& m) {
        return m.className == className && m.name == method && m.signature == signature;
    });
}
}  // namespace

DesktopHost::DesktopHost(DesktopHostOptions options) : options_(std::move(options)) {}

std::filesystem::path DesktopHost::deviceIdFile(const std::filesystem::path& dataDir) {
    return dataDir / "device-id";
}

std::optional<Value> DesktopHost::callStatic(std::string_view className, std::string_view method,
                                             std::string_view signature, const std::vector<Value>& args) {
    if (!has(className, method, signature)) return std::nullopt;
    if (className == "HostActivity") return activity(method, args);
    if (className == "AdsManager") return ads(method);
    // The table has just three classes, so only FacebookHandler is left here. A fourth would need
    // its own branch above.
    return facebook(method);
}

std::optional<Value> DesktopHost::activity(std::string_view method, const std::vector<Value>& args) {
    if (method == "getUniqueID") {
        // Made when first asked for, once the data directory exists.
        if (!deviceId_) deviceId_ = loadOrCreateDeviceId(deviceIdFile(options_.dataDir));
        // A failure leaves deviceId_ empty, so the next call tries again; a success is kept and
        // the file is not read twice.
        if (!deviceId_) return std::nullopt;
        return *deviceId_;
    }
    if (method == "showShareContent") share("Play Tavlomi with me: " + options_.storePageUrl);
    if (method == "sharePrivateText") {
        // Exactly one argument holding a string is accepted; a different count or type answers
        // nullopt and shares nothing.
        const auto* text = args.size() == 1 ? std::get_if<std::string>(args.data()) : nullptr;
        if (!text) return std::nullopt;
        share(*text);
    }
    if (method == "openAppStore" && options_.openUrl) options_.openUrl(options_.storePageUrl);
    return Value{};
}

std::optional<Value> DesktopHost::ads(std::string_view) {
    return false;  // hasRewardedAd: there is no ads service on the desktop
}

std::optional<Value> DesktopHost::facebook(std::string_view method) {
    if (method == "isLoggedIn") return false;
    tell("Facebook sign-in is not available on the desktop. Play as a guest instead.");
    // Answered as the host's Java side would answer a login that failed.
    if (options_.entries.facebookLogin) {
        // The login call itself returns no result, so a caller learns of the failure only through
        // this entry point.
        options_.entries.facebookLogin(false, "Facebook is not available on the desktop", "");
    }
    return Value{};
}

void DesktopHost::share(const std::string& text) {
    // An unset clipboard function counts as a failed copy. The message shows the text either way,
    // so it is not lost.
    const bool copied = options_.copyToClipboard && options_.copyToClipboard(text);
    tell(copied ? "Copied to the clipboard:\n" + text : "Could not copy to the clipboard:\n" + text);
}

void DesktopHost::tell(const std::string& text) const {
    if (options_.messageBox) options_.messageBox(kTitle, text);
}

}  // namespace host
