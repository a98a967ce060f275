#pragma once
// The connectivity gate: play stops behind a dialog while no network interface is active.
#include "display/events.h"
#include "display/timers.h"

namespace game {

struct Run;

class InternetClass {
 public:
  explicit InternetClass(Run& g) : g(g) {}
  void INTERNETCHECKFUN();
  void isConnectionOn();
  void onNetwork_ChangeHandler() { isConnectionOn(); }
  void okBtnFun(display::MouseEvent& e);

  bool hasWifi = false;

 private:
  Run& g;
  display::Timers::Id popUpTimer_ = 0;
};

}  // namespace game
