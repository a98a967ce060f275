#pragma once
// The push-notification service client.
#include <string>

#include "device/notice.h"
#include "device/services.h"

namespace platform {

struct PushNotification {
  std::string type;     // the platform's name of the event
  std::string payload;  // as the service sent it
  int badge = 0;
  std::string title;
};

struct PushError {
  std::string id, message;
};

class PushClient : public Service {
 public:
  virtual bool notificationsAvailable() const = 0;  // the player has not turned them off
  virtual void init(const std::string& appId, const std::string& senderNumber, bool registerNow) = 0;

  Notice<const std::string&> alertDismissed;  // the alert's text
  Notice<const PushNotification&> foregroundNotification;
  Notice<const PushNotification&> resumedFromNotification;
  Notice<const std::string&> tokenRegistered;  // the device token: never to be logged
  Notice<const PushError&> registrationFailed;
};

}  // namespace platform
