// What each step of a scene row does.
#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/level_tables.h"
#include "engine/room_script.h"
#include "engine/swap_puzzle.h"
#include "shell/game.h"
#include "shell/main_class.h"
#include "state/progress_record.h"

namespace game {

using display::Clip;
using display::ClipPtr;
using display::MouseEvent;
using Op = Step::Op;

namespace {
constexpr double kShortWait = 300;  // ms: the short waits of the hotspots
constexpr int kSocketWaits = 100;

bool isFrameNumber(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

Clip& at(const ClipPtr& self, const std::string& path) {
  if (Clip* c = self->find(path)) return *c;
  return self->get(path);  // throws, naming the clip
}
}  // namespace

void RoomScript::runStep(const Step& s, const Ctx& ctx) {
  MainClass& M = g.main;
  state::ProgressRecord& R = g.record(num);
  const ClipPtr& self = ctx.self;
  switch (s.op) {
    case Op::Stop:
      if (isFrameNumber(s.s1)) self->gotoAndStop(std::stoi(s.s1));
      else self->gotoAndStop(s.s1);
      break;
    case Op::Play:
      if (isFrameNumber(s.s1)) self->gotoAndPlay(std::stoi(s.s1));
      else self->gotoAndPlay(s.s1);
      break;
    case Op::PlayNext: self->gotoAndPlay(self->currentFrame() + 1); break;
    case Op::Lock: M.DisabledFunc(); break;
    case Op::Unlock: M.EnabledFunc(); break;
    case Op::Set: R.HitProcessArr.set(s.n[0], 1); break;
    case Op::Clear: R.HitProcessArr.set(s.n[0], 0); break;
    case Op::Target:
      M.HIT_MOVE_CLIP = at(self, s.s1).self();
      M.HIT_PARENT_CLIP = self;
      M.HIT_ID = s.n[0];
      break;
    case Op::TargetLater:
    case Op::LockTargetLater: {
      bool locks = s.op == Op::LockTargetLater;
      if (locks) M.DisabledFunc();
      std::string refName = ctx.refName, child = s.s1;
      int item = s.n[0];
      g.stage.timers().setTimeout(kShortWait, [this, refName, child, item, locks] {
        MainClass& M = g.main;
        if (locks) M.EnabledFunc();
        ClipPtr c = ref(refName);
        if (!c || !c->find(child)) return;
        M.HIT_MOVE_CLIP = c->find(child)->self();
        M.HIT_PARENT_CLIP = c;
        M.HIT_ID = item;
      });
      break;
    }
    case Op::Pickup: {
      Clip& p = at(self, s.s1);
      if (taken(s.s1)) {
        p.hide();
      } else {
        self->gotoAndStop(ctx.label);
        p.makeClickable("ObjectTakeClipFun", [&M](MouseEvent& e) { M.ObjectTakeClipFun(e); });
      }
      break;
    }
    case Op::PickupFree: {
      Clip& p = at(self, s.s1);
      if (taken(s.s1))
        p.hide();
      else
        p.makeClickable("ObjectTakeClipFun", [&M](MouseEvent& e) { M.ObjectTakeClipFun(e); });
      break;
    }
    case Op::Reveal:
    case Op::RevealPlay: {
      Clip& c = at(self, s.s1);
      std::string key = ctx.refName + "_Clickfun_" + s.s1, refName = ctx.refName, to = s.s2;
      int flag = s.n[0];
      bool plays = s.op == Op::RevealPlay;
      c.makeClickable(key, [this, key, refName, to, flag, plays](MouseEvent& e) {
        if (flag) g.record(num).HitProcessArr.set(flag, 1);
        e.currentTarget->makeUnclickable(key);
        if (ClipPtr owner = ref(refName)) plays ? owner->gotoAndPlay(to) : owner->gotoAndStop(to);
      });
      break;
    }
    case Op::Nested: {
      Clip& c = at(self, s.s1);
      std::string key = ctx.refName + "_Clickfun_" + s.s1, refName = ctx.refName;
      c.makeClickable(key, [this, key, refName](MouseEvent& e) {
        MainClass& M = g.main;
        ClipPtr owner = ref(refName);
        M.DOWNPARENT_CLIP = owner;
        M.DOWNPARENT_PRESSED = true;
        e.currentTarget->makeUnclickable(key);
        if (owner) owner->gotoAndStop("a2");
      });
      break;
    }
    case Op::Unnest:
      M.DOWNPARENT_PRESSED = false;
      M.DOWNPARENT_CLIP = nullptr;
      break;
    case Op::Close: M.ZoomResetFun(); break;
    case Op::CloseDelayed:
      M.DisabledFunc();
      g.stage.timers().setTimeout(kShortWait, [this] {
        g.main.EnabledFunc();
        g.main.ZoomResetFun();
      });
      break;
    case Op::CloseOnce:
      if (R.HitProcessArr[s.n[0]] == 0) {
        R.HitProcessArr.set(s.n[0], 1);
        M.ZoomResetFun();
      }
      break;
    case Op::Return: {
      // The item comes back after every use but the last, once per target.
      int item = s.n[0], back = s.n[1];
      bool usesLeft = std::any_of(s.n.begin() + 2, s.n.end(), [&](int f) { return R.HitProcessArr[f] == 0; });
      if (usesLeft && R.HitProcessArr[back] == 0) {
        R.HitProcessArr.set(back, 1);
        R.array.insert(R.array.begin(), item);
        M.funloop();
      }
      break;
    }
    case Op::Reopen:
    case Op::ReopenThumb: {
      int x = s.n[0];
      R.CompleteArr.set(x, 0);
      if (s.op == Op::ReopenThumb)
        if (Clip* spot = M.ZoomMC->child("m" + std::to_string(x)))
          if (Clip* thumb = spot->child("m" + std::to_string(x) + "_2")) thumb->gotoAndStop("a2");
      std::string label = LevelMC->currentLabel();
      const View& v = table.viewRows.at(label.size() > 1 ? std::atoi(label.c_str() + 1) : 1);
      M.ZoomCallFun(v.first, v.last);
      break;
    }
    case Op::Hooks: armRows(at(self, s.s1).self(), table.props.at(s.s2), s.s2); break;
    case Op::Win:
      M.EnabledFunc();
      self->gotoAndStop(ctx.label);
      M.FrameClip->get("FinPage").gotoAndStop("a1");
      M.FinLevelFun();
      break;
    case Op::Cycle: armCycleLock(table.locks.at(s.s1), ctx); break;
    case Op::Swap: armSwap(table.swaps.at(s.s1), ctx); break;
    case Op::Special: special(s.s1, ctx); break;
    case Op::Sockets:
      for (int i = 1; i <= 2; ++i) at(self, "s" + std::to_string(i)).gotoAndStop(R.MHitArr[i] == 1 ? 2 : 1);
      break;
    case Op::SocketTarget:
      M.HIT_ID = kSocketWaits;
      M.HIT_MOVE_CLIP = at(self, "hitMc").self();
      M.HIT_PARENT_CLIP = self;
      socketRef_ = ctx.refName;
      break;
    case Op::StackSockets: {
      const auto& flags = tables::SAMEOBJHITVALArr(num);
      for (int h = 1; h <= 4 && h < static_cast<int>(flags.size()); ++h)
        at(self, "same" + std::to_string(h)).gotoAndStop(R.HitProcessArr[flags[h]] == 1 ? "a2" : "a1");
      break;
    }
    case Op::StackTarget:
      M.HIT_MOVE_CLIP = at(self, "hitMc").self();
      M.HIT_PARENT_CLIP = self;
      M.HIT_ID = s.n[0];
      break;
    case Op::HideArrows:
      LevelMC->get("RightBtn").hide();
      LevelMC->get("LeftBtn").hide();
      break;
    case Op::Hide: at(self, s.s1).hide(); break;
    case Op::Show: at(self, s.s1).show(); break;
    case Op::If: run(holds(s.cond) ? s.then : s.otherwise, ctx); break;
  }
}

// ---------------------------------------------------------------- cycle locks

void RoomScript::armCycleLock(const CycleLock& lock, const Ctx& ctx) {
  std::string refName = ctx.refName;
  std::string key = refName + (lock.form == 'd' ? "_Numberfun" : "_changefun");
  for (int i = 1; i <= lock.wheels; ++i) {
    Clip& wheel = at(ctx.self, std::string(1, lock.form) + std::to_string(i));
    if (lock.form == 'c') {
      wheel.setVar("index", i);
      wheel.gotoAndStop(1);
    }
    wheel.makeClickable(key, [this, &lock, refName](MouseEvent& e) { wheelClicked(lock, refName, *e.currentTarget); });
  }
}

void RoomScript::wheelClicked(const CycleLock& lock, const std::string& refName, Clip& wheel) {
  MainClass& M = g.main;
  state::ProgressRecord& R = g.record(num);
  int next = wheel.currentFrame() + 1;
  wheel.gotoAndStop(next >= lock.wrap ? 1 : next);
  ClipPtr owner = ref(refName);
  if (!owner) return;
  int right = 0;
  for (int i = 1; i <= lock.wheels; ++i)
    if (Clip* w = owner->child(std::string(1, lock.form) + std::to_string(i)); w && w->currentFrame() == lock.answer[i])
      ++right;
  // Wheels already right open nothing until the clue is known and the next click.
  if (right != lock.wheels || (lock.clue && R.HitProcessArr[lock.clue] != 1)) return;
  std::string key = refName + (lock.form == 'd' ? "_Numberfun" : "_changefun");
  if (lock.form == 'd') {
    R.HitProcessArr.set(lock.done, 1);
    if (lock.consumes) M.PannalSpliceFun(lock.consumes);
  }
  for (int i = 1; i <= lock.wheels; ++i)
    if (Clip* w = owner->child(std::string(1, lock.form) + std::to_string(i))) w->makeUnclickable(key);
  if (lock.form == 'c') {
    M.DOWNPARENT_CLIP = nullptr;
    M.DOWNPARENT_PRESSED = false;
  }
  M.DisabledFunc();
  if (lock.form == 'c' && lock.consumes) M.PannalSpliceFun(lock.consumes);
  std::string solved = lock.solved;
  g.stage.timers().setTimeout(kShortWait, [this, refName, solved] {
    if (ClipPtr c = ref(refName)) c->gotoAndPlay(solved);
  });
}

// ---------------------------------------------------------------- swap puzzles

void RoomScript::armSwap(const SwapPuzzle& p, const Ctx& ctx) { swaps_.at(p.id)->arm(*this, ctx.self, ctx.refName); }

void RoomScript::resetPuzzles() {
  for (auto& [id, s] : swaps_) s->reset();
}

}  // namespace game
