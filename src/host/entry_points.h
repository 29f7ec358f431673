#pragma once
// The native entry points through which a host reports back: the ads service is ready, a rewarded ad was
// watched, a Facebook login or Graph request has its answer. The app fills them in, since the host may not
// know the game; an empty one does nothing.
#include <functional>
#include <string>

namespace host {

struct EntryPoints {
    /// AdsManager.nativeOnInitialized
    std::function<void()> adsInitialized;
    /// AdsManager.nativeReceivedReward
    std::function<void(int amount)> rewardReceived;
    /// FacebookHandler.nativeOnLogin
    std::function<void(bool ok, const std::string& message, const std::string& userJson)> facebookLogin;
    /// FacebookHandler.nativeOnAPI
    std::function<void(const std::string& json)> facebookApi;
};

}  // namespace host
