/*
 * Runs a level's play clock on two one-second stage timers, one adding score and one counting down
 * to the advertising break. The ticks work on the T fields, while each level keeps its own copy in
 * its clock. TIMERVALCHECKFUN copies level to T fields and TIMERSAVEFUN copies them back, so
 * values must be fetched before TIMERCHECKFUN, which starts nothing unless TgametimeStart is set.
 */
#include "clock/timer_class.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/level_script.h"
#include "engine/room.h"
#include "display/stage.h"
#include "shared/run.h"
#include "state/clock_fields.h"

namespace game {

namespace {
// Whole values print without decimals, 479 as "479", where std::to_string on a double would give
// "479.000000".
std::string number(double v) {
  double r = std::round(v);
  return std::abs(v - r) < 1e-9 ? std::to_string(static_cast<long long>(r)) : std::to_string(v);
}
}  // namespace

LevelScript* TimerClass::level() const {
  int num = g.main.levelNum();
  return num >= 1 && num <= 4 ? &g.room.level(num) : nullptr;
}

// Sets only the level's copy; the ticks see it after TIMERVALCHECKFUN.
void TimerClass::TIMERSTARTFUN() {
  if (LevelScript* L = level()) {
    L->clock.gameStatus = false;
    L->clock.timeCnt = kBreakEvery;
    L->clock.score = 0;
    L->clock.gametimeStart = true;
  }
}

// Score and countdown are kept. Timers already scheduled go on firing, but paused() then makes
// their ticks do nothing.
void TimerClass::TIMERRESETFUN() {
  if (LevelScript* L = level()) {
    L->clock.gametimeStart = false;
    g.main.gametimeStart = false;
    TgametimeStart = false;
  }
}

void TimerClass::TIMERLOADFUN() {
  if (LevelScript* L = level()) {
    L->clock.gametimeStart = true;
    g.main.gametimeStart = true;
    TgametimeStart = true;
  }
}

void TimerClass::TIMERVALCHECKFUN() {
  if (LevelScript* L = level()) {
    TtimeCnt = L->clock.timeCnt;
    TgametimeStart = L->clock.gametimeStart;
    Tscore = L->clock.score;
    TgameStatus = L->clock.gameStatus;
  }
}

void TimerClass::TIMERSAVEFUN() {
  if (LevelScript* L = level()) {
    L->clock.timeCnt = TtimeCnt;
    L->clock.gametimeStart = TgametimeStart;
    L->clock.score = Tscore;
    L->clock.gameStatus = TgameStatus;
  }
}

void TimerClass::TIMERCHECKFUN() {
  if (!TgametimeStart) return;
  // Every caller cancels first; clearing here as well keeps one pair of timers at most.
  TIMERCLEARFUN();
  Tgid = g.stage.timers().setInterval(1000, [this] { gametimer(); });
  TtInt = g.stage.timers().setInterval(1000, [this] { timerFun(); });
}

void TimerClass::TIMERCLEARFUN() {
  g.stage.timers().clear(Tgid);
  g.stage.timers().clear(TtInt);
  Tgid = TtInt = 0;
}

bool TimerClass::paused() const {
  ShellFields& M = g.main;
  return !TgametimeStart || !M.gametimeStart || M.timedeactive || M.gameInterPause || M.Hint_clicked ||
         M.finishShowing() || M.FrameClip->get("nMc").currentLabel() == "a2";
}

// TgameStatus holds the countdown only; the score still grows. From 480, the 480th counted tick
// shows 0 and refills the count, so the next one shows 479.
void TimerClass::timerFun() {
  ShellFields& M = g.main;
  if (!g.room.ClassRef) return;
  // Unlike a pause, a finish cancels the timer, and TIMERCHECKFUN must run to start it again.
  if (M.finishShowing()) {
    g.stage.timers().clear(TtInt);
    TtInt = 0;
  }
  if (paused() || TgameStatus) return;
  TtimeCnt -= 1;
  M.FrameClip->get("timetxt").setText(number(TtimeCnt));
  if (TtimeCnt <= 0) {
    TtimeCnt = kBreakEvery;
    M.FrameClip->get("nMc").gotoAndStop("a2");
    M.ADS_SUBCLIP->gotoAndPlay("a2");
    // The next tick comes a full second after the break began.
    g.stage.timers().clear(TtInt);
    TtInt = g.stage.timers().setInterval(1000, [this] { timerFun(); });
  }
}

// Capping before adding keeps the sum within kMaxScore: a score 3 below it rises by 3, not 7.
void TimerClass::gametimer() {
  ShellFields& M = g.main;
  if (!M.currentLevelClip) return;
  if (M.finishShowing()) {
    g.stage.timers().clear(Tgid);
    Tgid = 0;
  }
  if (paused()) return;
  // The score stops at the most the saves hold, rather than grow into a value its loader refuses.
  Tscore = std::min(Tscore, state::ClockFields::kMaxScore - kPointsPerSecond) + kPointsPerSecond;
  M.FrameClip->get("scoretxt").setText(std::to_string(Tscore));
}

}  // namespace game
