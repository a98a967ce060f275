#pragma once
// The device services the game uses, one interface each. Every service says whether the
// device supports it; the game skips one that is not supported. Game code reaches the device
// only through these (never through SDL). Each has a desktop implementation, a null one for
// devices without it, and a scriptable fake (platform/fake_services.h) for tests and the
// headless driver; platform/service_factory.h picks the set for the device.
#include <stdexcept>
#include <string>
#include <vector>

#include "device/notice.h"

namespace platform {

class Service {
 public:
  virtual ~Service() = default;
  virtual bool supported() const { return true; }
};

// A service refused a call outright (not supported, not set up).
class ServiceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The device's back key, and the keys of a keyboard that the game answers (Other: any else).
enum class Key { Back, Other, Left, Right, Escape, Backspace, Enter };

// The application's life cycle and the device around it.
class Device : public Service {
 public:
  virtual std::string architecture() const = 0;  // "ARM" on phones; "x86", "x64", … elsewhere
  virtual void keepAwake() = 0;                  // the screen does not dim or lock
  virtual void exitApp() = 0;                    // ends the application
  virtual bool exitRequested() const = 0;        // exitApp was called; the front end stops
  Notice<> activate;       // the application came to the front
  Notice<> deactivate;     // the application went to the background
  Notice<> stageActivate;  // the stage got the focus again (after activate)
  Notice<Key> keyDown;
  Notice<> invoke;         // the application was launched or launched again
};

class Browser : public Service {
 public:
  // Opens the address in a new browser window; false when nothing could open it. A relative
  // address names one of the game's own pages (a walkthrough): the desktop opens that file where
  // the game's data lies, a browser build leaves it relative to the game's own page.
  virtual bool openUrl(const std::string& url, const std::string& target = "_blank") = 0;
};

struct NetworkInterface {
  std::string name;
  bool active = false;
  bool operator==(const NetworkInterface&) const = default;
};

class Network : public Service {
 public:
  // supported(): the device can list its interfaces.
  // The device's own interfaces, loopback left out, in the order the device lists them.
  virtual std::vector<NetworkInterface> interfaces() = 0;
  // Looks for changes and emits `change`; the front end calls it once per frame.
  virtual void poll() {}
  Notice<> change;  // the set or state of the interfaces changed
};

class BannerAds;     // device/ads_banner.h
class VideoAds;      // device/ads_video.h
class PushClient;    // device/push_client.h
class RatingPrompt;  // device/rating_prompt.h
class SoundPlayer;   // device/sound_player.h
BannerAds& noBannerAds();
VideoAds& noVideoAds();
PushClient& noPushClient();
RatingPrompt& noRatingPrompt();
SoundPlayer& noSoundPlayer();

// The services one run of the game talks to. The front end owns them; the game borrows them.
// A set made without the advertising, push, rating and sound services runs as on a device that
// has none of them.
struct Services {
  Device& device;
  Browser& browser;
  Network& network;
  BannerAds& bannerAds = noBannerAds();
  VideoAds& videoAds = noVideoAds();
  PushClient& push = noPushClient();
  RatingPrompt& rating = noRatingPrompt();
  SoundPlayer& sound = noSoundPlayer();
};

}  // namespace platform
