#pragma once
// MainClass: the main clip of the stage and the shared state of the shell and the room engine.
#include <array>
#include <memory>
#include <string>

#include <build_config.h>

#include "display/clip.h"
#include "platform/ads_video.h"
#include "engine/room_host.h"

namespace game {

class Game;
class LevelScript;
class Room;


class MainClass : public RoomHost {
 public:
  explicit MainClass(Game& g);

  // ---- start-up and screens ----
  void construct();  // the constructor's work: the main clip, stopped at frame 1, at (0, 0)
  void init();       // the main clip is on the stage
  void LevelStartFun();
  void LOADERFUN();
  void LOADERFUN_1();
  void LOADERFUN_2();
  void LOADERFUN_3();
  void LDOORPLAYPAGE();
  void playBtnFun(display::MouseEvent& e);
  void rateBtnFun(display::MouseEvent& e);
  void INSTRUCTIONPAGE();
  void PrivacyBtnFun(display::MouseEvent& e);
  void nextBtnFun(display::MouseEvent& e);
  void LdoorFunMain();
  void DisabledFunc();
  void EnabledFunc();
  bool inputLocked() const;

  // ---- level select and level flow ----
  void LevelSelectClipFun();
  void LevelsArrFun();
  void LArrFun(display::MouseEvent& e);
  void RArrFun(display::MouseEvent& e);
  void LevelSelectFun(display::MouseEvent& e);
  void LOADPANCLIP_1();
  void LOADPANCLIP_2();
  void LOADPANCLIP_3();
  void LOADPANCLIP_4();
  void SELECTIONCLIP_1();
  void SELECTIONCLIP_2();
  void SelectplayBtnFun(display::MouseEvent& e);
  void SelectloadbtnFun(display::MouseEvent& e);
  void SelecthmbtnFun(display::MouseEvent& e);
  void SelectionrateBtnFun(display::MouseEvent& e);
  void FinpagerateBtnFun(display::MouseEvent& e);
  void hintBtnFun(display::MouseEvent& e);
  void FinLevelFun() override;
  void playagainBtnFun(display::MouseEvent& e);
  void showPositionFields();  // f1..f4
  void createLevel();         // the chosen level's art clip and script object, its record current
  void enterLevel();          // both created and added to MCClip, whose adding starts the level
  void removeLevel();         // both leave MCClip
  // removeLevel without telling the sound board: for a room put back at once (Play), so that
  // its loop goes on instead of passing through the title's.
  void takeLevelOff();
  void coverCarousel(bool covered);
  static inline const char* LevelArtArr[5] = {"", "LevelMClip12", "LevelMClip1", "LevelMClip2", "LevelMClip3"};

  // ---- saved positions ----
  void MainSaveFun();
  void MainLoadFun();
  void saveFrameArrAsIs();  // the whole FrameArr as it stands, right after the main store was cleared

  // ---- play clock hooks ----
  void AdsFun();
  void ADSCLIP_1();
  void ADSCLIP_2();
  void ADS_SUBCLIP_1();
  void ADS_SUBCLIP_2();
  void ADS_SUBCLIP_3();
  void ADS_SUBCLIP_4();
  void banner_new();
  void soundFun_new();

  // ---- the room engine's operations, by their names (the engine in engine/ does the work) ----
  void ZoomCallFun(int first, int last);
  void ZoomPressedFun(display::MouseEvent& e);
  void RightBtnFun(display::MouseEvent& e);
  void LeftBtnFun(display::MouseEvent& e);
  void UpBtnFun(display::MouseEvent& e);
  void DownBtnFun(display::MouseEvent& e);
  void ZoomResetFun();
  void ObjectTakeClipFun(display::MouseEvent& e);
  void funloop();
  void PannalSpliceFun(int N);
  void PannalsDownFun(display::MouseEvent& e);
  void CloseBtnFun(display::MouseEvent& e);
  Room& room() const;

  // ---- the engine's needs of the shell ----
  display::Clip& screen() override { return *FrameClip; }
  void saveClock() override;
  void stopClock() override;

  // ---- life cycle ----
  void handleActivate();
  void handleDeactivate();
  void handleKeys(int key);
  void keyboardFun(int key);  // a keyboard's key presses the button it stands for
  void onResume();
  void quitRequested();  // the window is being closed

  // ---- fields ----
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

  bool finishShowing() const;  // FinPage is not at "empty"

  // play clock clips
  display::ClipPtr ADSCLIP, ADS_SUBCLIP;

  std::string screenLabel() const { return MainMC ? MainMC->currentLabel() : std::string(); }

 private:
  Game& g;
};

}  // namespace game
