/*
 * Setting up push only writes a debug line naming the app and sender; no notice is ever raised
 * here.
 */
#include "platform/push_desktop.h"

#include <spdlog/spdlog.h>

namespace platform {

void DesktopPushClient::init(const std::string& appId, const std::string& senderNumber, bool registerNow) {
  spdlog::debug("[sim-push] would set up push app {} with sender {}{}", appId, senderNumber,
                registerNow ? " and register this device now" : "");
}

}  // namespace platform
