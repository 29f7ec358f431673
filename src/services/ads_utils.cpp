/*
 * Forwards ad requests to the host as static calls and takes the host's reports back through the
 * functions in `native`. Those reach the class by a callback and a flag pointer that AdsInit
 * connects; until then they do nothing. A reward goes into the stored balance first, then to the
 * server or into a pending-update flag, and last onto the screen.
 */
#include "services/ads_utils.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <climits>
#include <functional>

#include "engine/core/director.h"
#include "host/host.h"
#include "services/game_utils.h"
#include "services/server_link.h"
#include "services/stored_values.h"
#include "services/user_data.h"

AdsUtils* AdsUtils::adsObject = nullptr;
bool AdsUtils::sdkInitialized = false;
int AdsUtils::rewardedCount = 0;

namespace {
constexpr const char* kAds = "AdsManager";
constexpr float kCoinRefreshDelay = 0.3f;

// Where the host's callbacks land; empty until AdsInit connects them.
std::function<void(int)> s_rewardCallback;
bool* s_initialized = nullptr;

std::optional<host::Value> call(const char* method, const char* signature,
                                const std::vector<host::Value>& args = {}) {
    return host::current().callStatic(kAds, method, signature, args);
}

// Grows with the count and then stays level: 100, 200, 300, 300. Testing for 3 first also keeps
// the multiplication from overflowing at large counts.
int rewardFor(int n) {
    return n >= 3 ? 300 : 100 * n;
}
}  // namespace

void AdsUtils::AdsInit() {
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): lives for the whole process
    if (!adsObject) adsObject = new AdsUtils();
    // Both hooks are connected before the SDK is started, so a report that arrives during the call
    // below already finds them.
    s_rewardCallback = creditCoinsReward;
    s_initialized = &sdkInitialized;
    call("initializeSdk", "()V");
}

// Without a usable answer from the host, this reports that no ad is ready.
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

// The host's amount is ignored; the coins depend only on how many rewards have been counted.
void AdsUtils::creditCoinsReward(int) {
    // Stops at INT_MAX, since a signed overflow would be undefined; the reward is level long
    // before that.
    if (rewardedCount < INT_MAX) ++rewardedCount;
    const int reward = rewardFor(rewardedCount);
    UserData& data = *UserData::get();
    // Saturating: a balance near the top stays at the top rather than wrapping to a debt.
    const int total = stored::addToBalance("Coin", reward);
    spdlog::debug("rewarded ad number {} credited {} coins", rewardedCount, reward);
    // The server is sent the new total, not the increment. With no link, or when not online, the
    // flag records that the data has changed.
    if (data.getBoolForKey("isOnline", false) && ServerLink::current) {
        ServerLink::current->updatePlayerCoin(total);
    } else {
        data.setBoolForKey("isUpdateData", true);
    }

    // The coins are already booked at this point, so a missing director or scene costs only the
    // refresh of the display.
    if (!engine::Director::exists()) return;
    if (engine::Scene* scene = engine::Director::instance().runningScene()) {
        scene->scheduleOnce(
            "updateUI", [](float) { GameUtils::updateCoinsUI(true); }, kCoinRefreshDelay);
    }
}

namespace native {
void adsInitialized() {
    if (s_initialized) *s_initialized = true;
}
// A reward reported before AdsInit has run is dropped, not queued.
void rewardReceived(int amount) {
    if (s_rewardCallback) s_rewardCallback(amount);
}
}  // namespace native
