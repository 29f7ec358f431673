#include "services/ads_utils.h"

#include "host/host.h"

AdsUtils* AdsUtils::adsObject = nullptr;
bool AdsUtils::sdkInitialized = false;
int AdsUtils::rewardedCount = 0;

namespace {
constexpr const char* kAds = "AdsManager";
std::optional<host::Value> call(const char* method, const char* signature,
                                std::vector<host::Value> args = {}) {
    return host::current().callStatic(kAds, method, signature, args);
}
}  // namespace

void AdsUtils::AdsInit() {
    if (!adsObject) adsObject = new AdsUtils();  // lives for the whole process
    call("initializeSdk", "()V");
}

bool AdsUtils::hasRewardAds() {
    return host::asBool(call("hasRewardedAd", "()Z"), false);
}
void AdsUtils::setGDPRConsent(bool consent) {
    call("setGDPRConsent", "(Z)V", {consent});
}
void AdsUtils::showAds(AdsType type) {
    call("showAd", "(I)V", {static_cast<int>(type)});
}
void AdsUtils::showBanner(BannerPos pos) {
    call("showBanner", "(I)V", {static_cast<int>(pos)});
}
void AdsUtils::hideBanner() {
    call("hideBanner", "()V");
}
