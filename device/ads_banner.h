#pragma once
// The banner-and-interstitial advertising service: one banner across the bottom of the screen
// and full-screen interstitials that are loaded first and shown later.
#include <string>

#include "device/notice.h"
#include "device/services.h"

namespace platform {

enum class AdKind { Banner, Interstitial };

struct AdFailure {
  AdKind kind = AdKind::Banner;
  std::string reason;
};

struct AdReceived {
  AdKind kind = AdKind::Banner;
  int width = 0, height = 0;
};

class BannerAds : public Service {
 public:
  virtual void init(const std::string& adUnit) = 0;
  // A banner of the service's screen-wide size, centred at the bottom of the screen. It stays.
  virtual void showBanner() = 0;
  // Starts loading an interstitial; throws ServiceError when the service refuses.
  virtual void loadInterstitial(const std::string& adUnit, bool showWhenLoaded) = 0;
  virtual bool interstitialReady() const = 0;
  virtual void showInterstitial() = 0;

  Notice<const AdFailure&> failedToReceive;
  Notice<const AdReceived&> received;
  Notice<> screenPresented;   // a full-screen ad covers the game
  Notice<> screenDismissed;   // and is gone again
  Notice<> leftApplication;   // the player followed an ad out of the app
};

}  // namespace platform
