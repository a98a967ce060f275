#pragma once
// Views, their arrows and the zoom spots of the level being played, with the player's place in
// it (the working copy of the level's position record).
#include "display/clip.h"
#include "display/events.h"
#include "state/position_records.h"

namespace game {

class Room;

class Views {
 public:
  explicit Views(Room& room) : room_(room) {}

  void ZoomCallFun(int first, int last);
  void ZoomPressedFun(display::MouseEvent& e);
  void RightBtnFun(display::MouseEvent& e);
  void LeftBtnFun(display::MouseEvent& e);
  void UpBtnFun(display::MouseEvent&) {}
  void DownBtnFun(display::MouseEvent& e);
  void ZoomResetFun();
  void closeSpot(bool byDown);  // the open zoom spot closes: Down, or the level's own close

  display::ClipPtr ZoomMC;  // the current view's Clip<v>
  display::ClipPtr MClip;   // the open zoom spot
  int CurFrame = 0, IdNum = 0, TopCount = 0;
  bool DOWNPRESSED = false;
  display::ClipPtr DOWNPARENT_CLIP;
  bool DOWNPARENT_PRESSED = false;

  state::PositionRecord& position();  // the current level's entry of FrameArr
  void readPosition();                // the working fields from it
  void writePosition();               // the working fields into it
  void clearPlace();                  // no spot open, the level never entered: (0, 0, 0, false)

 private:
  void walk(bool right);
  void coverOtherSpots();  // while a close-up is open, no other spot of its view takes a tap
  Room& room_;
};

}  // namespace game
