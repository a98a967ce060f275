#pragma once
// A scriptable push client: records how the game set it up; a test emits its events.
#include <string>
#include <vector>

#include "device/push_client.h"

namespace platform {

class FakePushClient : public PushClient {
 public:
  struct Init {
    std::string appId, senderNumber;
    bool registerNow = false;
  };
  bool supported() const override { return isSupported; }
  bool notificationsAvailable() const override { return available; }
  void init(const std::string& appId, const std::string& senderNumber, bool registerNow) override {
    inits.push_back({appId, senderNumber, registerNow});
  }
  void reset() {
    alertDismissed.clear();
    foregroundNotification.clear();
    resumedFromNotification.clear();
    tokenRegistered.clear();
    registrationFailed.clear();
  }

  bool isSupported = true;
  bool available = true;
  std::vector<Init> inits;
};

}  // namespace platform
