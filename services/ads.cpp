#include "services/ads.h"

#include <build_config.h>

#include "shell/game.h"

namespace game {

// The device's advertising, push and rating components arrive with their own layer; until
// then the game runs as on a device that supports none of them.
void Ads::BannerAdsInit() {}
void Ads::showSmartBanner() {}
void Ads::preloadInterstitialAd() {}
void Ads::showPendingInterstitial() {}
void Ads::VideoAdsInit() {}
void Ads::VideoAdRequestFun() {}
void Ads::VideoAdShowFun() {}
void Ads::VideoAdBreakFun() {}
void Ads::RatePromptInit() {}
void Ads::PushInit() {}

void Ads::showRatingsPageNow() { g.services.browser.openUrl(config::kRatingUrl, "_blank"); }

}  // namespace game
