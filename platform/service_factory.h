#pragma once
// The set of device services the game runs with.
#include <memory>
#include <string>

#include "device/ads_banner.h"
#include "platform/ads_screen.h"
#include "device/ads_video.h"
#include "device/push_client.h"
#include "device/rating_prompt.h"
#include "device/services.h"
#include "device/sound_player.h"

namespace platform {

struct OwnedServices {
  std::unique_ptr<Device> device;
  std::unique_ptr<Browser> browser;
  std::unique_ptr<Network> network;
  std::unique_ptr<BannerAds> bannerAds;
  std::unique_ptr<VideoAds> videoAds;
  std::unique_ptr<PushClient> push;
  std::unique_ptr<RatingPrompt> rating;
  std::unique_ptr<SoundPlayer> sound;
  // Where simulated ads are drawn; the front end attaches it to its stage. Null when the ads
  // are the device's own, or off.
  std::unique_ptr<AdScreen> adScreen;
  Services view() { return Services{*device, *browser, *network, *bannerAds, *videoAds, *push, *rating, *sound}; }
};

struct ServiceOptions {
  std::string arch;  // --arch: the processor architecture to report instead of the real one
  bool ads = true;   // --no-ads: the advertising services are not supported
  std::string dataRoot = "";  // the folder of the game's own pages (relative addresses open there)
};

// The services of the device the game was built for; each platform's build defines it once.
OwnedServices makeServices(const ServiceOptions& options = {});

// Services that are all unsupported.
OwnedServices nullServices();

}  // namespace platform
