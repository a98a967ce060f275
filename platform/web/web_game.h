#pragma once
// One run of the game in the page, shared by the front end and the hooks that tests use.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "display/art_library.h"
#include "display/stage.h"
#include "engine/scene_table.h"
#include "platform/ads_fake.h"
#include "platform/ads_screen.h"
#include "platform/draw_list.h"
#include "platform/frame_pacer.h"
#include "platform/rating_desktop.h"
#include "platform/web/web_services.h"
#include "shell/game.h"

namespace platform::web {

struct WebGame {
  std::unique_ptr<display::ArtLibrary> art;
  game::SceneTables scenes;
  WebDevice device;
  WebBrowser browser;
  WebNetwork network;
  AdScreen adScreen;
  std::unique_ptr<BannerAds> bannerAds;
  std::unique_ptr<VideoAds> videoAds;
  FakeBannerAds* fakeBanner = nullptr;  // ads a test fills (the page opened with ?ads=scripted)
  FakeVideoAds* fakeVideo = nullptr;
  WebPushClient push;
  WebSoundPlayer sound;
  std::unique_ptr<DesktopRatingPrompt> rating;
  std::unique_ptr<Services> services;
  std::unique_ptr<display::Stage> stage;
  std::unique_ptr<game::Game> game;
  std::unique_ptr<FramePacer> pacer;
  std::unordered_map<const display::Picture*, int> pictureIds;
  DrawList last;
  bool drawn = false;
  bool dirty = false;  // game code ran outside a frame (input, the life cycle, a test's clock)
  std::optional<bool> active;
  int width = 0, height = 0;
  double sx = 1, sy = 1;
  std::string answer;  // the last text handed back to the page
};

WebGame* webGame();  // null before web_start

}  // namespace platform::web
