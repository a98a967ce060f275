#pragma once
// The home dialog: asks before leaving a level, which saves it.
#include "display/events.h"

namespace game {

class Game;

class HomeClass {
 public:
  explicit HomeClass(Game& g) : g(g) {}
  void HOMECHECKFUN();
  void HomeYes_Fun(display::MouseEvent&) { HomeYesFunc(); }
  void HomeNo_Fun(display::MouseEvent&) { HomeNoFunc(); }
  void HomeYesFunc();
  void HomeNoFunc();

 private:
  Game& g;
};

}  // namespace game
