/*
 * Reads the running game into one JSON object and tells whether it is still in motion. Level,
 * window, record and dialogs may each be absent, so every such lookup is guarded and falls back to
 * a fixed value; the keys are therefore the same on every screen.
 */
#include "platform/game_state.h"

#include "clock/timer_class.h"
#include "display/stage.h"
#include "platform/ads_screen.h"
#include "engine/room.h"
#include "shell/game.h"
#include "shell/main_class.h"
#include "state/progress_record.h"

namespace platform {

using nlohmann::json;

namespace {
json withoutPlaceholder(const state::OneBased<int>& t) {
  json a = json::array();
  for (int v : t) a.push_back(v);
  return a;
}
}  // namespace

json gameState(game::Game& g) {
  game::MainClass& M = g.main;
  const game::Room& room = g.room;
  json j;
  j["screen"] = M.screenLabel();
  j["level"] = M.currentLevelClip ? M.levelNum() : 0;
  j["view"] = M.currentLevelClip ? M.currentLevelClip->currentLabel() : "";
  j["spot"] = room.views.TopCount;
  j["nested"] = room.views.DOWNPARENT_PRESSED;
  // Without a level the child lookup is skipped, and both a missing window clip and one on the
  // label "empty" are reported as an empty string.
  display::Clip* inWind = M.currentLevelClip ? M.currentLevelClip->child("InWind") : nullptr;
  j["window"] = inWind && inWind->currentLabel() != "empty" ? inWind->currentLabel() : "";
  j["positions"] = json::array();
  for (int n = 1; n <= 4; ++n) {
    // The positions count from 1. Each one becomes an array of four values, which readers must
    // take by place.
    const auto& p = room.FrameArr[n];
    j["positions"].push_back({p.CurFrame, p.IdNum, p.TopCount, p.DOWNPRESSED});
  }
  if (const state::ProgressRecord* R = room.ClassRef) {
    j["flags"] = withoutPlaceholder(R->HitProcessArr);
    j["taken"] = withoutPlaceholder(R->ObjectTakeArr);
    j["complete"] = withoutPlaceholder(R->CompleteArr);
    j["inventory"] = R->array;
  } else {
    // Null tells "no record yet" apart from a record whose lists are empty.
    j["flags"] = j["taken"] = j["complete"] = j["inventory"] = nullptr;
  }
  j["time"] = g.timer.TtimeCnt;
  j["score"] = g.timer.Tscore;
  j["clock"] = g.timer.TgametimeStart;
  j["finish"] = M.FrameClip && M.screenLabel() == "a4" ? M.FrameClip->get("FinPage").currentLabel() : "";
  j["locked"] = M.inputLocked();
  auto shown = [&](const char* name) -> json {
    // Off the "a4" screen every dialog counts as closed, without looking for its clip.
    if (!M.FrameClip || M.screenLabel() != "a4") return false;
    display::Clip* c = M.FrameClip->child(name);
    return c && c->visible();
  };
  j["dialogs"] = {{"home", shown("HomeMc")}, {"hint", shown("watch_vid")}, {"offline", shown("popUp")}};
  return j;
}

bool busy(game::Game& g, const AdScreen& ads) {
  return g.main.inputLocked() || g.stage.timers().oneShotPending() || g.stage.tweens().active() ||
         g.stage.animating() || ads.fullScreenShowing();
}

}  // namespace platform
