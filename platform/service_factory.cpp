/*
 * Builds the set of services the game borrows: on Linux the desktop ones, elsewhere those that
 * report no support. The objects live on the heap behind unique_ptrs, so the references handed to
 * the ads and the rating prompt stay valid when the set is returned or moved.
 */
#include "platform/service_factory.h"

#include "platform/null_services.h"
#include "platform/sound_null.h"

#if defined(__linux__)
#include <build_config.h>

#include "platform/ads_simulated.h"
#include "platform/desktop_browser.h"
#include "platform/desktop_device.h"
#include "platform/desktop_network.h"
#include "platform/push_desktop.h"
#include "platform/rating_desktop.h"
#include "platform/sound_desktop.h"
#endif

namespace platform {

OwnedServices nullServices() {
  // Values follow the field order of OwnedServices; the last is adScreen, null because no ads are
  // drawn, and view() never dereferences it.
  return {std::make_unique<NullDevice>(),    std::make_unique<NullBrowser>(),    std::make_unique<NullNetwork>(),
          std::make_unique<NullBannerAds>(), std::make_unique<NullVideoAds>(),   std::make_unique<NullPushClient>(),
          std::make_unique<NullRatingPrompt>(), std::make_unique<NullSoundPlayer>(), nullptr};
}

// A new platform adds its services beside the desktop ones, under its own condition.
#if defined(__linux__)
OwnedServices makeServices(const ServiceOptions& options) {
  OwnedServices s;
  s.device = std::make_unique<DesktopDevice>(options.arch);
  s.browser = std::make_unique<DesktopBrowser>(options.dataRoot);
  s.network = std::make_unique<DesktopNetwork>();
  // The desktop's advertisements are the game's own simulation, delivered while online.
  if (options.ads) {
    s.adScreen = std::make_unique<AdScreen>();
    // Both kinds of ads share one screen, and the network must already exist because whileOnline
    // takes a reference to it.
    s.bannerAds = std::make_unique<SimulatedBannerAds>(*s.adScreen, whileOnline(*s.network));
    s.videoAds = std::make_unique<SimulatedVideoAds>(*s.adScreen, whileOnline(*s.network));
  } else {
    s.bannerAds = std::make_unique<NullBannerAds>();
    s.videoAds = std::make_unique<NullVideoAds>();
  }
  s.push = std::make_unique<DesktopPushClient>();
  s.rating = std::make_unique<DesktopRatingPrompt>(*s.browser, config::kRatingUrl);
  s.sound = std::make_unique<DesktopSoundPlayer>();
  return s;
}
#else
OwnedServices makeServices(const ServiceOptions&) { return nullServices(); }
#endif

}  // namespace platform
