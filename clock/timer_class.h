#pragma once
// The running play clock of the level being played: score and countdown to the advertising break.
#include "display/timers.h"

namespace game {

class LevelScript;
struct Run;

class TimerClass {
 public:
  explicit TimerClass(Run& g) : g(g) {}

  void TIMERSTARTFUN();
  void TIMERRESETFUN();
  void TIMERLOADFUN();
  void TIMERVALCHECKFUN();
  void TIMERSAVEFUN();
  void TIMERCHECKFUN();
  void TIMERCLEARFUN();
  void timerFun();
  void gametimer();

  static constexpr double kBreakEvery = 480;  // seconds of play between advertising breaks
  static constexpr int kPointsPerSecond = 7;

  display::Timers::Id Tgid = 0;
  display::Timers::Id TtInt = 0;
  double TtimeCnt = 0;
  bool TgametimeStart = false;
  int Tscore = 0;
  bool TgameStatus = false;

 private:
  LevelScript* level() const;  // the current level's script, null before any level was chosen
  bool paused() const;         // any pause condition shared by both ticks holds
  Run& g;
};

}  // namespace game
