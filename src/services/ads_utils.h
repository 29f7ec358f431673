#pragma once
// The host's ads service: start-up, consent, banner, full-screen and rewarded ads, and the coins that a
// watched rewarded ad earns.

enum class AdsType : int { MatchExit = 0, MatchPause = 1, Rewarded = 2 };
enum class BannerPos : int { Default = 0 };

class AdsUtils {
  public:
    static AdsUtils* adsObject;
    /// The host has reported the ads service ready; the consent popup waits for it.
    static bool sdkInitialized;
    /// Rewards credited in this run; never kept.
    static int rewardedCount;

    /// Connects the host's callbacks to this bridge and starts the ads service.
    static void AdsInit();
    static bool hasRewardAds();
    static void setGDPRConsent(bool consent);
    static void showAds(AdsType type);
    static void showBanner(BannerPos pos);
    static void hideBanner();

    /// Credits a watched rewarded ad: the n-th of the run adds min(100 n, 300) to "Coin", whatever
    /// `amount` the host reports. The balance goes to the server when online, else it is flagged for the
    /// next connection; 0.3 s later the lobby's coin labels show it.
    static void creditCoinsReward(int amount);
};

/// The host's callbacks into the bridges: the JNI exports and the other hosts call these.
namespace native {
/// AdsManager.nativeOnInitialized: the ads service is ready. Nothing happens before AdsUtils::AdsInit.
void adsInitialized();
/// AdsManager.nativeReceivedReward: a rewarded ad was watched. Nothing happens before AdsUtils::AdsInit.
void rewardReceived(int amount);
}  // namespace native
