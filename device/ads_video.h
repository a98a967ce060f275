#pragma once
// The video advertising service, organised by application and zone: a zone is asked for a
// video, the service answers with a filled (or not filled) request, and a delivered video is
// shown when the game chooses.
#include <memory>
#include <optional>
#include <string>

#include "device/notice.h"
#include "device/services.h"

namespace platform {

struct VideoOptions {
  bool consentRequired = false;  // the player's data-protection consent applies
  std::string consent;           // "0": not given, "1": given
};

struct VideoZone {
  std::string id;
};

// One delivered video. It can be shown once.
struct VideoAd {
  std::string zoneId;
  int serial = 0;  // the service's own number for it
};

struct VideoEvent {
  enum class Type { Clicked, Expiring, InAppPurchase, LeftApplication, Opened, Closed, RequestFilled, RequestNotFilled };
  Type type = Type::Opened;
  std::shared_ptr<const VideoAd> ad;  // null when the event concerns no video
  std::optional<VideoZone> zone;
};

class VideoAds : public Service {
 public:
  virtual void configure(const VideoOptions& options, const std::string& appId, const std::string& zoneId) = 0;
  // Asks for a video for the zone; throws ServiceError when the request cannot be made at all
  // (an unsupported or unconfigured client).
  virtual void request(const std::string& zoneId) = 0;
  virtual void show(const VideoAd& ad) = 0;

  Notice<const VideoEvent&> event;  // every event of the client's interstitial videos
};

}  // namespace platform
