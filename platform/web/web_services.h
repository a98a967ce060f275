#pragma once
// The browser's device services: the page's life cycle, new tabs for links, the browser's
// online state as the one network interface, and push and rating that say on the console what
// they would do.
#include <string>

#include "device/push_client.h"
#include "device/services.h"
#include "device/sound_player.h"

namespace platform::web {

class WebDevice : public Device {
 public:
  // The browser plays as a phone: the page going to the background saves and pauses.
  std::string architecture() const override { return "ARM"; }
  void keepAwake() override;
  void exitApp() override;
  bool exitRequested() const override { return exited_; }

 private:
  bool exited_ = false;
};

class WebBrowser : public Browser {
 public:
  bool openUrl(const std::string& url, const std::string& target = "_blank") override;
  std::vector<std::string> opened;  // every address, in order
};

// One interface, "browser", active while the browser says it is online.
class WebNetwork : public Network {
 public:
  std::vector<NetworkInterface> interfaces() override;
  void setOnline(bool online);  // from the page's online and offline events

 private:
  int online_ = -1;  // not told yet: asks the browser
};

class WebPushClient : public PushClient {
 public:
  bool notificationsAvailable() const override { return true; }
  void init(const std::string& appId, const std::string& senderNumber, bool registerNow) override;
};

// The browser's audio: the same OGG files, decoded once each; the page unlocks its audio on the
// player's first touch and drops what was asked before.
class WebSoundPlayer : public SoundPlayer {
 public:
  void play(const std::string& name, const std::string& file) override;
  void loop(const std::string& name, const std::string& file) override;
  void stopAll() override;
};

// A line on the browser's console.
void consoleLine(const std::string& line);

}  // namespace platform::web
