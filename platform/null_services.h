#pragma once
// Services for a device that has none of them: each says it is not supported and does
// nothing, so the game skips it.
#include "platform/services.h"

namespace platform {

class NullDevice : public Device {
 public:
  bool supported() const override { return false; }
  std::string architecture() const override { return ""; }
  void keepAwake() override {}
  void exitApp() override {}
  bool exitRequested() const override { return false; }
};

class NullBrowser : public Browser {
 public:
  bool supported() const override { return false; }
  bool openUrl(const std::string&, const std::string& = "_blank") override { return false; }
};

class NullNetwork : public Network {
 public:
  bool supported() const override { return false; }
  std::vector<NetworkInterface> interfaces() override { return {}; }
};

}  // namespace platform
