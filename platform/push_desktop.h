#pragma once
// The desktop has no push service: the client says what it would register, and nothing arrives.
#include "device/push_client.h"

namespace platform {

class DesktopPushClient : public PushClient {
 public:
  bool notificationsAvailable() const override { return true; }
  void init(const std::string& appId, const std::string& senderNumber, bool registerNow) override;
};

}  // namespace platform
