// MainClass's names for the room engine's operations: thin forwards into engine/.
#include "clock/timer_class.h"
#include "engine/room.h"
#include "shell/game.h"
#include "shell/main_class.h"

namespace game {

// The room belongs to Game's parts, so the reference is good only as long as that run exists.
Room& MainClass::room() const { return g.room; }

// The forwards from here on hold no state and add no checks; views, inventory, drag and window
// each receive the call unchanged, so any condition on input has to be met there or by the caller.
void MainClass::ZoomCallFun(int first, int last) { g.room.views.ZoomCallFun(first, last); }
void MainClass::ZoomPressedFun(display::MouseEvent& e) { g.room.views.ZoomPressedFun(e); }
void MainClass::RightBtnFun(display::MouseEvent& e) { g.room.views.RightBtnFun(e); }
void MainClass::LeftBtnFun(display::MouseEvent& e) { g.room.views.LeftBtnFun(e); }
void MainClass::UpBtnFun(display::MouseEvent& e) { g.room.views.UpBtnFun(e); }
void MainClass::DownBtnFun(display::MouseEvent& e) { g.room.views.DownBtnFun(e); }
void MainClass::ZoomResetFun() { g.room.views.ZoomResetFun(); }
void MainClass::ObjectTakeClipFun(display::MouseEvent& e) { g.room.inventory.ObjectTakeClipFun(e); }
void MainClass::funloop() { g.room.inventory.funloop(); }
void MainClass::PannalSpliceFun(int N) { g.room.inventory.PannalSpliceFun(N); }
void MainClass::PannalsDownFun(display::MouseEvent& e) { g.room.drag.PannalsDownFun(e); }
void MainClass::CloseBtnFun(display::MouseEvent& e) { g.room.window.CloseBtnFun(e); }
// Both lock forwards pass the same name, "the shell", and must be changed together. The load panel
// uses hold() and release() under its own name instead.
void MainClass::DisabledFunc() { g.room.lock.DisabledFunc("the shell"); }
void MainClass::EnabledFunc() { g.room.lock.EnabledFunc("the shell"); }
bool MainClass::inputLocked() const { return g.room.lock.locked(); }

// Neither clock forward calls the other, so a caller that relies on both steps should make both
// calls.
void MainClass::saveClock() { g.timer.TIMERSAVEFUN(); }
void MainClass::stopClock() { g.timer.TIMERCLEARFUN(); }

}  // namespace game
