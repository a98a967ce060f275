#pragma once
// The shell's state that the clock and the services read and write: MainClass's fields, under
// their own names, in a plain struct below all three. MainClass is one.
#include <memory>
#include <string>

#include <build_config.h>

#include "device/ads_video.h"
#include "display/clip.h"

namespace game {

class LevelScript;

struct ShellFields {
  display::ClipPtr MainMC;
  display::ClipPtr FrameClip;
  display::ClipPtr LOADCLIP;
  bool timedeactive = false;
  bool adStatus = false;
  bool gametimeStart = false;
  bool GAME_LOADED = false;
  bool exactFit = false;  // the stage is stretched to the screen in both directions

  // level select (the level number is LevelClip's "num")
  display::ClipPtr LevelClip;
  display::ClipPtr currentLevelClip;
  LevelScript* currentClassClip = nullptr;  // the chosen level's script while its clip is loaded
  display::ClipPtr LOADPANCLIP, SELECTIONCLIP;
  static constexpr int ItemClipArr[5] = {0, 4, 3, 2, 1};  // carousel frame → level button
  bool Hint_clicked = false, yes_Clicked = false, no_Clicked = false, screenDismiss = false;
  bool gameInterPause = false;
  bool RequestFilled = false;

  // advertising and push: the services' identifiers of this build, and the video client's state
  static constexpr const char* bta = config::bta;
  static constexpr const char* ita = config::ita;
  static constexpr const char* android_app_id = config::android_app_id;
  static constexpr const char* android_video_zone = config::android_video_zone;
  static constexpr const char* PUSH_APP_ID = config::PUSH_APP_ID;
  static constexpr const char* PUSH_SENDER_NUMBER = config::PUSH_SENDER_NUMBER;
  platform::VideoAds* videoClient = nullptr;
  platform::VideoOptions options;
  std::string cur_app_id, cur_video_zone;
  std::shared_ptr<const platform::VideoAd> interstitialVideoAd;
  std::string zoneStr;
  int levelNum() const { return LevelClip ? static_cast<int>(LevelClip->var("num")) : 0; }

  bool finishShowing() const { return FrameClip && FrameClip->get("FinPage").currentLabel() != "empty"; }

  // play clock clips
  display::ClipPtr ADSCLIP, ADS_SUBCLIP;

  std::string screenLabel() const { return MainMC ? MainMC->currentLabel() : std::string(); }
};

}  // namespace game
