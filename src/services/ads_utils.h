#pragma once
// The host's ads service: start-up, banner, full-screen and rewarded ads.

enum class AdsType : int { MatchExit = 0, MatchPause = 1, Rewarded = 2 };
enum class BannerPos : int { Default = 0 };

class AdsUtils {
  public:
    static AdsUtils* adsObject;
    static bool sdkInitialized;
    static int rewardedCount;

    static void AdsInit();
    static bool hasRewardAds();
    static void setGDPRConsent(bool consent);
    static void showAds(AdsType type);
    static void showBanner(BannerPos pos);
    static void hideBanner();
};
