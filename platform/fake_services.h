#pragma once
// Scriptable services for tests and the headless driver: they record what the game asked of
// them, and a test or script decides what the device reports.
#include <string>
#include <vector>

#include "platform/ads_fake.h"
#include "platform/push_fake.h"
#include "platform/rating_fake.h"
#include "device/services.h"

namespace platform {

class FakeDevice : public Device {
 public:
  bool supported() const override { return isSupported; }
  std::string architecture() const override { return arch; }
  void keepAwake() override { ++keepAwakeCalls; }
  void exitApp() override {
    ++exitCalls;
    exited = true;
  }
  bool exitRequested() const override { return exited; }

  bool isSupported = true;
  std::string arch = "ARM";  // a phone unless a test says otherwise
  int keepAwakeCalls = 0;
  int exitCalls = 0;
  bool exited = false;
};

class FakeBrowser : public Browser {
 public:
  struct Opened {
    std::string url, target;
    bool operator==(const Opened&) const = default;
  };
  bool supported() const override { return isSupported; }
  bool openUrl(const std::string& url, const std::string& target = "_blank") override;
  std::vector<std::string> urls() const;

  bool isSupported = true;
  bool opens = true;            // false: every address fails to open
  std::vector<Opened> opened;   // every call, in order, also the ones that failed
};

class FakeNetwork : public Network {
 public:
  FakeNetwork();  // one active interface, "wlan0"
  bool supported() const override { return isSupported; }
  std::vector<NetworkInterface> interfaces() override;

  // Each of these changes the list and emits `change`, as the device would.
  void setInterfaces(std::vector<NetworkInterface> list);
  void allUp();    // every listed interface active
  void allDown();  // every listed interface inactive

  bool isSupported = true;
  int listings = 0;  // calls to interfaces()

 private:
  void setAll(bool active);
  std::vector<NetworkInterface> list_;
};

}  // namespace platform
