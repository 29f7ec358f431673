/*
 * Starts a rewarded ad when one is ready; otherwise it returns false, with a message if a director
 * and its message box hook exist.
 */
#include "lobby/rewarded_coins.h"

#include "engine/core/director.h"
#include "services/ads_utils.h"

namespace lobby {

bool offerRewardedCoins() {
    if (AdsUtils::hasRewardAds()) {
        AdsUtils::showAds(AdsType::Rewarded);
        return true;
    }
    if (engine::Director::exists()) {
        if (auto& box = engine::Director::instance().platform().messageBox) {
            box("Try again later", "No Ads availablie");
        }
    }
    return false;
}

}  // namespace lobby
