#pragma once
// The hint dialog: one video advertisement, then the level's walkthrough video in the browser.
#include "display/events.h"

namespace game {

class Game;

class WalkClass {
 public:
  explicit WalkClass(Game& g) : g(g) {}
  void WALKCHECKFUN();
  void videocall_Fun(display::MouseEvent& e);
  void videoNo_Fun(display::MouseEvent& e);
  void playVideo();
  void openWalkthrough();  // the current level's entry of WalkIdArr, in a new browser window

 private:
  Game& g;
};

}  // namespace game
