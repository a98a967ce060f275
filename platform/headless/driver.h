#pragma once
// Plays the game without a window on the virtual clock, as a person would, from a script.
// The same game code runs as in the window; only the platform layer differs (fakes).
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include <build_config.h>

#include "display/art_library.h"
#include "engine/scene_table.h"
#include "platform/fake_services.h"
#include "platform/headless/script.h"
#include "platform/sound_fake.h"

namespace game {
class Game;
}
namespace display {
class Stage;
class Clip;
}

namespace platform {
class Offscreen;
}

namespace platform::headless {

struct Options {
  std::string saveDir, shotsDir, arch = "ARM";
  bool ads = true;  // false: the fake ad services report unsupported
};

class Driver {
 public:
  Driver(const display::ArtLibrary& art, const game::SceneTables& scenes, Options options, std::ostream& out);
  ~Driver();
  void run(const std::vector<Command>& script);  // throws ScriptError
  game::Game& game() { return *game_; }
  display::Stage& stage() { return *stage_; }
  FakeBrowser& browser() { return browser_; }
  FakeNetwork& network() { return network_; }
  FakeDevice& device() { return device_; }
  FakeBannerAds& bannerAds() { return bannerAds_; }
  FakeVideoAds& videoAds() { return videoAds_; }
  AdScreen& adScreen() { return adScreen_; }
  FakeSoundPlayer& sound() { return sound_; }

  void launch();  // a new run of the app on the same save folder
  void step(const Command& c);
  // `sounds.played` lists the sounds played since the last `state` command; that command (and
  // only it) starts the list afresh.
  std::string stateLine(bool startSoundsAfresh = false);

  // What a command will touch, for tools that show it (the walkthrough generator marks it).
  display::Clip& resolve(const Command& c, const std::string& path);  // shown clip, or ScriptError
  display::Point pointOf(const Command& c, size_t at);                // PATH or X Y
  display::Clip& slotInView(const Command& c, int item);              // scrolls the panel to it
  // Runs after every frame of the virtual clock (a recorder takes its video frames here).
  std::function<void()> afterFrame;

 private:
  void frame();
  void press(display::Point p);
  void moveTo(display::Point p, int frames);
  void release();
  void settle(const Command& c);
  void wait(double ms);
  std::filesystem::path shotFile(const Command& c);
  void expectState(const Command& c);
  void expectClip(const Command& c);

  const display::ArtLibrary& art_;
  const game::SceneTables& scenes_;
  Options options_;
  std::ostream& out_;
  FakeDevice device_;
  FakeBrowser browser_;
  FakeNetwork network_;
  AdScreen adScreen_;
  FakeBannerAds bannerAds_{adScreen_};
  FakeVideoAds videoAds_{adScreen_};
  FakePushClient push_;
  FakeRatingPrompt rating_{browser_, config::kRatingUrl};
  FakeSoundPlayer sound_;
  Services services_{device_, browser_, network_, bannerAds_, videoAds_, push_, rating_, sound_};
  std::unique_ptr<display::Stage> stage_;
  std::unique_ptr<game::Game> game_;
  std::unique_ptr<Offscreen> offscreen_;
  bool held_ = false;
};

}  // namespace platform::headless
