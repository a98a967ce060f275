// The drop rule's level-specific part: level one's two-item socket, and playing a target on.
#include "engine/reset_class.h"
#include "levels/level_script.h"
#include "shell/game.h"
#include "shell/main_class.h"
#include "state/progress_record.h"

namespace game {

namespace {
constexpr int kSocketWaits = 100;  // the id a waiting socket registers: no item has it

bool isSocket(Game& g, const display::ClipPtr& target) {
  LevelScript& L = g.level(g.main.levelNum());
  return target && !L.socketName().empty() && target->name() == L.socketName();
}
}  // namespace

void ResetClass::EachLevelCheckFun() {
  MainClass& M = g.main;
  int num = M.levelNum();
  if (num != 1 || M.SAMEOBJECT_FOUND || !M.CalledParentClip || !M.PannalClip) return;
  int id = static_cast<int>(M.PannalClip->var("id"));
  state::ProgressRecord& R = g.record(num);
  // While the socket waits, dragging either of its items points the target at that item.
  if (M.HIT_MOVE_CLIP && M.HIT_ID != 0 && M.HIT_ID != id && isSocket(g, M.HIT_PARENT_CLIP)) {
    for (int s = 1; s <= 2; ++s)
      if (id == R.MHitObjArr[s]) {
        M.HIT_ID = id;
        break;
      }
  }
  if (M.HIT_ID != 0 && isSocket(g, M.HIT_PARENT_CLIP)) {
    for (int s = 1; s <= 2; ++s)
      if (id == R.MHitObjArr[s]) {
        M.PanNum = s;
        M.HIT_ID = id;
        break;
      }
  }
}

void ResetClass::LevelPlayCheckFun(int PanId) {
  MainClass& M = g.main;
  display::ClipPtr target = M.HIT_PARENT_CLIP;
  if (M.levelNum() != 1) {
    if (target) target->gotoAndPlay(target->currentFrame() + 1);
    return;
  }
  state::ProgressRecord& R = g.record(1);
  bool socketItem = M.HIT_ID == R.MHitObjArr[1] || M.HIT_ID == R.MHitObjArr[2];
  if (PanId != 0 && M.HIT_MOVE_CLIP && target && socketItem && isSocket(g, target)) {
    R.MHitArr.set(PanId, 1);
    target->get("s" + std::to_string(PanId)).gotoAndStop(2);
    if (R.MHitArr[1] == 1 && R.MHitArr[2] == 1) {
      target->gotoAndPlay(target->currentFrame() + 1);
      return;
    }
    // Locked while the socket gets ready for the other item, so that no drop comes in between.
    M.DisabledFunc();
    g.stage.timers().setTimeout(300, [this] {
      MainClass& M = g.main;
      M.EnabledFunc();
      display::ClipPtr socket = g.level(1).socketClip();
      if (!socket) return;
      M.HIT_ID = kSocketWaits;
      M.HIT_MOVE_CLIP = socket->childPtr("hitMc");
      M.HIT_PARENT_CLIP = socket;
    });
    return;
  }
  if (target && !isSocket(g, target)) target->gotoAndPlay(target->currentFrame() + 1);
}

}  // namespace game
