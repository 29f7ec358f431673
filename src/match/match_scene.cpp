/*
 * The default banner is shown only after the enter transition has ended.
 */
#include "match/match_scene.h"

#include "services/ads_utils.h"

namespace match {

void MatchScene::onEnterTransitionDidFinish() {
    engine::Scene::onEnterTransitionDidFinish();
    AdsUtils::showBanner(BannerPos::Default);
}

}  // namespace match
