// Level one's rotor-and-ball maze. The ball rolls from point to point along the edges; at a
// junction it leaves only when the rotor shows the junction's angle; the rotor carries the ball
// between tracks when one of its slots covers the point the ball rests on.
#include <cmath>

#include "levels/level1/level12.h"
#include "display/stage.h"
#include "engine/room.h"
#include "state/progress_record.h"

namespace game {

using display::Clip;
using display::ClipPtr;

namespace {
constexpr double kMoveSeconds = 0.5;
std::string point(int i) { return "a" + std::to_string(i); }
// Puts a 0 in front so that the first JSON value sits at index 1: [7, 9] becomes {0, 7, 9}. Loops
// over these tables therefore start at 1. A missing key throws.
std::vector<int> oneBased(const nlohmann::json& j, const char* key) {
  std::vector<int> v{0};
  for (auto& x : j.at(key)) v.push_back(x.get<int>());
  return v;
}
}  // namespace

// The lists work in pairs by index: fromClip[e] rolls to toClip[e], and junction angleClip[i]
// needs rotor angle angleArr[i]. Both lists of a pair must have the same length. The four lists
// are required, while the counts fall back to defaults.
Level12::Level12(Room& room, const SceneTable& table) : RoomScript(room, table) {
  const auto& m = table.extra.at("maze");
  fromClip = oneBased(m, "fromClip");
  toClip = oneBased(m, "toClip");
  angleClip = oneBased(m, "angleClip");
  angleArr = oneBased(m, "angleArr");
  points_ = m.value("points", 42);
  goal_ = m.value("goal", 10);
  slots_ = m.value("slots", 3);
  done_ = m.value("done", 23);
}

void Level12::special(const std::string& name, const RowContext& ctx) {
  if (name == "maze") return LEVEL12_FRAMEMC3_SUB16_M16_mainFun();
  RoomScript::special(name, ctx);
}

ClipPtr Level12::stage() const { return ref(refOf({.view = 3, .spot = 16, .inner = true})); }

// When several points overlap the clip, the lowest number wins. Gives null without a stage or a
// hit.
Clip* Level12::pointUnder(const Clip& c) const {
  ClipPtr s = stage();
  for (int i = 1; s && i <= points_; ++i)
    if (Clip* p = s->child(point(i)); p && p->hitTestObject(c)) return p;
  return nullptr;
}

void Level12::LEVEL12_FRAMEMC3_SUB16_M16_mainFun() {
  ClipPtr s = stage();
  Clip& ball = s->get("ball");
  // Until the first tap sets this to 1, the ball neither rolls after a rotor turn nor gets picked
  // up by a slot.
  ball.setVar("Clicked", 0);
  ball.makeClickable("LEVEL12_FRAMEMC3_SUB16_M16_ballFun",
                     [this](display::MouseEvent& e) { LEVEL12_FRAMEMC3_SUB16_M16_ballFun(e); });
  s->get("rot").makeClickable("LEVEL12_FRAMEMC3_SUB16_M16_rotFun",
                              [this](display::MouseEvent& e) { LEVEL12_FRAMEMC3_SUB16_M16_rotFun(e); });
}

// The ball takes one tap only; after that, tweenEndFun keeps it moving.
void Level12::LEVEL12_FRAMEMC3_SUB16_M16_ballFun(display::MouseEvent& e) {
  Clip& ball = *e.currentTarget;
  ball.setVar("Clicked", 1);
  ball.makeUnclickable("LEVEL12_FRAMEMC3_SUB16_M16_ballFun");
  LEVEL12_FRAMEMC3_SUB16_M16_hitTestFun();
}

void Level12::LEVEL12_FRAMEMC3_SUB16_M16_hitTestFun() {
  ClipPtr s = stage();
  if (!s) return;
  ClipPtr ball = s->find("ball") ? s->find("ball")->self() : nullptr;
  // While it rides the rotor, the ball is a child of rot and not of the stage.
  if (!ball) ball = s->find("rot.ball") ? s->find("rot.ball")->self() : nullptr;
  if (!ball) return;
  if (Clip* p = pointUnder(ball->get("dd"))) {
    LEVEL12_FRAMEMC3_SUB16_M16_hitClip = p->self();
    // The number comes from the clip's name, so "a17" gives 17, the form the tables use.
    p->setVar("nm", std::stoi(p->name().substr(1)));
  }
  // With no point under the ball now, the last one found still counts.
  if (!LEVEL12_FRAMEMC3_SUB16_M16_hitClip) return;
  int nm = static_cast<int>(LEVEL12_FRAMEMC3_SUB16_M16_hitClip->var("nm"));
  for (size_t i = 1; i < angleClip.size(); ++i)
    if (angleClip[i] == nm) {
      LEVEL12_FRAMEMC3_SUB16_M16_angle = angleArr[i];
      LEVEL12_FRAMEMC3_SUB16_M16_angleFound = true;
      break;
    }
  for (size_t e = 1; e < fromClip.size(); ++e) {
    if (fromClip[e] != nm) continue;
    // Rounded because the tweened rotation may be slightly off: 89.99 must still match 90.
    int rotor = static_cast<int>(std::lround(s->get("rot").rotation()));
    if (!LEVEL12_FRAMEMC3_SUB16_M16_angleFound || rotor == LEVEL12_FRAMEMC3_SUB16_M16_angle) {
      if (ball->parent() != s.get()) return;  // a ball on the rotor rolls nowhere
      Clip& to = s->get(point(toClip[e]));
      // Locked during the roll. tweenEndFun unlocks and calls hitTestFun again, so the ball runs
      // on from point to point until no edge leads on or a junction's angle does not match.
      room.lock.DisabledFunc("maze");
      room.stage.cue("maze-roll");
      room.stage.tweens().to(ball, kMoveSeconds, {.x = to.x(), .y = to.y()}, display::Ease::Linear,
                          [this] { LEVEL12_FRAMEMC3_SUB16_M16_tweenEndFun(); });
    }
    return;  // one edge per from-point
  }
}

void Level12::LEVEL12_FRAMEMC3_SUB16_M16_rotFun(display::MouseEvent&) {
  ClipPtr s = stage();
  room.lock.DisabledFunc("maze");
  room.stage.cue("wheel");
  ClipPtr rot = s->getPtr("rot");
  Clip* ballOnStage = s->child("ball");
  // The slot is sought before the turn starts, while it still covers the ball's resting point.
  if (!LEVEL12_FRAMEMC3_SUB16_M16_addedToRnd && ballOnStage) {
    Clip& dd = ballOnStage->get("dd");
    for (int k = 1; k <= slots_; ++k)
      if (Clip* slot = rot->child("g" + std::to_string(k)); slot && slot->hitTestObject(dd)) {
        LEVEL12_FRAMEMC3_SUB16_M16_rndClip = slot->self();
        slot->setVar("nm", k);
        break;
      }
  }
  if (LEVEL12_FRAMEMC3_SUB16_M16_rndClip && ballOnStage && ballOnStage->var("Clicked") == 1 &&
      !LEVEL12_FRAMEMC3_SUB16_M16_addedToRnd) {
    LEVEL12_FRAMEMC3_SUB16_M16_addedToRnd = true;
    ClipPtr ball = ballOnStage->self();
    rot->addChild(ball);
    // As a child of rot the ball uses the rotor's own coordinates, the same as the slot's, so it
    // turns along with it.
    ball->setPosition(LEVEL12_FRAMEMC3_SUB16_M16_rndClip->x(), LEVEL12_FRAMEMC3_SUB16_M16_rndClip->y());
    ball->setRotation(0);
  }
  room.stage.tweens().to(rot, kMoveSeconds, {.rotation = rot->rotation() + 90}, display::Ease::Linear,
                      [this] { LEVEL12_FRAMEMC3_SUB16_M16_tweenEndFun(); });
}

// Shared end of a ball roll and a rotor turn: unlocks, sets a carried ball down, lets it roll on,
// then tests for the goal.
void Level12::LEVEL12_FRAMEMC3_SUB16_M16_tweenEndFun() {
  ClipPtr s = stage();
  // Cleared so that the next point is judged afresh; otherwise a plain point would be held to the
  // last junction's angle.
  LEVEL12_FRAMEMC3_SUB16_M16_angleFound = false;
  room.lock.EnabledFunc("maze");
  room.stage.tweens().stopAll();
  if (!s) return;
  ClipPtr rot = s->getPtr("rot");
  if (LEVEL12_FRAMEMC3_SUB16_M16_addedToRnd && LEVEL12_FRAMEMC3_SUB16_M16_rndClip) {
    // If the slot has stopped over no point, the ball stays on the rotor and the next quarter turn
    // carries it further.
    if (Clip* p = pointUnder(*LEVEL12_FRAMEMC3_SUB16_M16_rndClip)) {
      ClipPtr ball = rot->getPtr("ball");
      s->addChild(ball);
      ball->setPosition(p->x(), p->y());
      // On the rotor the ball's own rotation was 0, so taking over the rotor's angle keeps it
      // looking the same after the move.
      ball->setRotation(rot->rotation());
      LEVEL12_FRAMEMC3_SUB16_M16_rndClip = nullptr;
      LEVEL12_FRAMEMC3_SUB16_M16_addedToRnd = false;
    }
  }
  Clip* ball = s->child("ball");
  if (!ball) ball = rot->child("ball");
  if (!ball) return;
  if (ball->var("Clicked") == 1) LEVEL12_FRAMEMC3_SUB16_M16_hitTestFun();
  Clip* goal = s->child(point(goal_));
  // Tested after hitTestFun, which may already have started another roll; stopAll below cancels
  // it. The maze lock is then left on, so the finished maze takes no more moves.
  if (goal && ball->hitTestObject(*goal)) {
    room.record(num).HitProcessArr.set(done_, 1);
    ball->makeUnclickable("LEVEL12_FRAMEMC3_SUB16_M16_ballFun");
    rot->makeUnclickable("LEVEL12_FRAMEMC3_SUB16_M16_rotFun");
    room.stage.tweens().stopAll();
    room.lock.DisabledFunc("maze");
    ball->hide();
    s->gotoAndPlay("a3");
  }
}

}  // namespace game
