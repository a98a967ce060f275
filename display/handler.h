#pragma once
// Binds a member function as a keyed pointer handler: clip->makeClickable(HANDLER(playBtnFun)).
// The key is the function's name, so attaching the same handler twice adds nothing.
#include "display/events.h"

#define HANDLER(fn) #fn, [this](display::MouseEvent& e) { fn(e); }
