#pragma once
// A game on the virtual clock with every device service faked, and the few moves a player
// makes to reach a level: the services' tests start from here.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <build_config.h>

#include "clock/timer_class.h"
#include "display/art_library.h"
#include "display/stage.h"
#include "engine/scene_table.h"
#include "platform/fake_services.h"
#include "services/ads.h"
#include "shell/game.h"
#include "shell/main_class.h"
#include "state/save_dir.h"

namespace services_testing {

inline const display::ArtLibrary& art() {
  static auto lib = display::ArtLibrary::load(ESCAPE_ART_DIR);
  return *lib;
}

inline const game::SceneTables& scenes() {
  static game::SceneTables t = game::SceneTables::load({std::string(ESCAPE_ART_DIR) + "/../levels"});
  return t;
}

class ServiceGame : public ::testing::Test {

 public:
  ServiceGame() { screen.attach(stage, art()); }
  ~ServiceGame() override {
    screen.detach();
    game.reset();
  }

  // The platform starts the app: the game's start-up, then the invoke notice.
  void launch() {
    game = std::make_unique<game::Game>(stage, art(), scenes(), services, saves.path().string());
    game->start();
    stage.run([&] { device.invoke.emit(); });
  }

  game::MainClass& M() { return game->main; }
  game::Ads& ads() { return game->ads; }
  game::TimerClass& clock() { return game->timer; }

  void wait(double ms) {
    double end = stage.now() + ms;
    while (stage.now() + 1e-9 < end) stage.tick();
  }

  // Taps the centre of a shown clip; the path is dot-separated names from the main clip, or
  // from the ad on the screen with a first name "ad".
  void tap(const std::string& path) {
    display::Clip* c = find(path);
    ASSERT_NE(c, nullptr) << path << " does not exist";
    ASSERT_TRUE(c->shown()) << path << " is not shown";
    display::Point p = c->bounds().centre();
    stage.pointerMove(p);
    stage.pointerDown(p);
    stage.tick();
    stage.pointerUp(p);
    stage.tick();
  }

  display::Clip* find(const std::string& path) {
    if (path.starts_with("ad.")) return screen.fullScreen() ? screen.fullScreen()->find(path.substr(3)) : nullptr;
    return M().MainMC->find(path);
  }
  bool shown(const std::string& name) { return M().FrameClip->get(name).visible(); }

  // Until no animation holds the input and no short wait is pending.
  void settle() {
    stage.tick();
    for (int i = 0; i < 3000 && (M().inputLocked() || stage.timers().oneShotPending() || stage.tweens().active()); ++i)
      stage.tick();
  }

  // From the loader to the carousel of the game screen.
  void reachGameScreen() {
    settle();
    tap("play_btn");
    settle();
    tap("next_btns");
    settle();
  }

  // Level one from the carousel, its interstitial (if any) closed, then Play.
  void playLevelOne() {
    for (int i = 0; i < 3; ++i) tap("LevelSelectMc.RArr");
    tap("LevelSelectMc.l1");
    settle();
    if (screen.fullScreenShowing()) {
      tap("ad.closeBtn");
      settle();
    }
    tap("SelectionMc.play_btn");
    settle();
  }

  // A video delivered before the player asks for one.
  void videoReady() {
    video.fill = true;
    wait(3000);
    ASSERT_TRUE(M().RequestFilled);
  }

  std::vector<std::string> urls() { return browser.urls(); }

  state_testing::SaveDir saves;
  display::Stage stage{art().fps()};
  platform::FakeDevice device;
  platform::FakeBrowser browser;
  platform::FakeNetwork network;
  platform::AdScreen screen;
  platform::FakeBannerAds banner{screen};
  platform::FakeVideoAds video{screen};
  platform::FakePushClient push;
  platform::FakeRatingPrompt rating{browser, config::kRatingUrl};
  platform::Services services{device, browser, network, banner, video, push, rating};
  std::unique_ptr<game::Game> game;
};

}  // namespace services_testing
