#pragma once
// MainClass: the main clip of the stage and the shell's screens; its fields (shared/shell_fields.h)
// are the state the shell shares with the clock and the services.
#include <string>

#include "display/clip.h"
#include "engine/room_host.h"
#include "shared/shell_fields.h"
#include "shared/shell_host.h"

namespace game {

class Game;
class LevelScript;
class Room;


class MainClass : public RoomHost, public ShellFields, public ShellHost {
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
  void banner_new() override;
  void soundFun_new() override;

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

 private:
  Game& g;
};

}  // namespace game
