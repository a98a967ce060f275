#include "platform/null_services.h"

namespace platform {

// Shared by every set of services made without these; they hold nothing and emit nothing.
BannerAds& noBannerAds() {
  static NullBannerAds none;
  return none;
}

VideoAds& noVideoAds() {
  static NullVideoAds none;
  return none;
}

PushClient& noPushClient() {
  static NullPushClient none;
  return none;
}

RatingPrompt& noRatingPrompt() {
  static NullRatingPrompt none;
  return none;
}

}  // namespace platform
