/*
 * Runs a tile-swap puzzle from its table. arm dresses the stage's tiles and routes their taps to
 * clicked, which picks a first tile, then a neighbour, and starts two slides. When both have
 * landed, exchanged trades the pictures and goalCheck compares each tile with its answer frame.
 * reset and then arm must come before any tap, since the handlers use the script and stage name
 * that arm stores.
 */
#include "engine/swap_puzzle.h"

#include <algorithm>

#include "engine/room_script.h"
#include "display/stage.h"
#include "engine/room.h"
#include "state/progress_record.h"

namespace game {

using display::Clip;
using display::ClipPtr;

namespace {
constexpr double kSlideSeconds = 0.4;
constexpr double kDeselectMs = 50;
display::Glow kGlow{0x99FF00, 1, 15, 15, 2};
std::string tileName(int i) { return "m" + std::to_string(i); }
}  // namespace

void SwapState::reset() {
  FINARRAY = table_.FINARRAY;
  frmArr1 = table_.frmArr1;
  nextArr1 = table_.nextArr1;
  temp = secondclip = nullptr;
  correctCount = selectCount = GlowCount = 0;
}

void SwapState::arm(RoomScript& script, const ClipPtr& stage, const std::string& refName) {
  script_ = &script;
  refName_ = refName;
  // Tiles and their table entries count from 1. The position read here becomes the tile's home, so
  // tiles must be at rest in their slots when armed.
  for (int i = 1; i <= table_.tiles; ++i) {
    Clip& t = stage->get(tileName(i));
    t.gotoAndStop(frmArr1[i]);
    t.setVar("num", i);
    t.setVar("homeX", t.x());
    t.setVar("homeY", t.y());
    t.setGlow(std::nullopt);
    t.makeClickable("swap_" + table_.id, [this](display::MouseEvent& e) { clicked(*e.currentTarget); });
  }
}

// Only the row of the first tile is searched, so a neighbour pair has to be listed in both rows to
// work in either order.
bool SwapState::adjacent(int from, int to) const {
  if (from < 1 || from >= static_cast<int>(nextArr1.size())) return false;
  const auto& row = nextArr1[from];
  return std::find(row.begin(), row.end(), to) != row.end();
}

void SwapState::clicked(Clip& tile) {
  Room& g = script_->roomRef();
  ++GlowCount;
  bool exchangeStarted = false;
  if (!temp) {
    temp = tile.self();
    GlowCount = 1;
    ++selectCount;
    tile.setGlow(kGlow);
  } else if (!secondclip) {
    GlowCount = 2;
    if (adjacent(static_cast<int>(temp->var("num")), static_cast<int>(tile.var("num")))) {
      secondclip = tile.self();
      ++selectCount;
      firstFrame_ = temp->currentFrame();
      secondFrame_ = secondclip->currentFrame();
      firstHome_ = {temp->var("homeX"), temp->var("homeY")};
      secondHome_ = {secondclip->var("homeX"), secondclip->var("homeY")};
      tile.setGlow(kGlow);
      // A deselection still pending from an earlier miss must not take these tiles away.
      g.stage.timers().clear(deselect_);
      deselect_ = 0;
      g.lock.DisabledFunc("swap " + table_.id);
      auto& tw = g.stage.tweens();
      // Each slide aims at the other tile's stored home, because its live position is moving too.
      tw.to(temp, kSlideSeconds, {.x = secondHome_.x, .y = secondHome_.y}, display::Ease::Linear, [this] { exchanged(); });
      tw.to(secondclip, kSlideSeconds, {.x = firstHome_.x, .y = firstHome_.y}, display::Ease::Linear,
            [this] { exchanged(); });
      exchangeStarted = true;
    }
  }
  g.stage.cue(exchangeStarted ? "swap" : "hotspot");
  if (GlowCount == 2 && !exchangeStarted) {
    goalCheck();
    g.stage.timers().clear(deselect_);
    deselect_ = g.stage.timers().setTimeout(kDeselectMs, [this] {
      deselect_ = 0;
      if (temp) temp->setGlow(std::nullopt);
      temp = nullptr;
    });
  }
}

void SwapState::exchanged() {
  // Both slides end here; the first raises the count to 1 and leaves, the second does the work.
  if (++correctCount < 2) return;
  Room& g = script_->roomRef();
  if (temp && secondclip) {
    // The clips go back home and only their frames change hands: if m1 showed 3 and m2 showed 5,
    // m1 ends in its own slot showing 5. So a tile's number always names its slot, as adjacent and
    // goalCheck require.
    temp->setPosition(firstHome_.x, firstHome_.y);
    secondclip->setPosition(secondHome_.x, secondHome_.y);
    temp->setGlow(std::nullopt);
    secondclip->setGlow(std::nullopt);
    temp->gotoAndStop(secondFrame_);
    secondclip->gotoAndStop(firstFrame_);
  }
  g.lock.EnabledFunc("swap " + table_.id);
  temp = secondclip = nullptr;
  correctCount = selectCount = 0;
  // Checked after the unlock, because a solved picture takes the same lock again.
  goalCheck();
}

void SwapState::goalCheck() {
  Room& g = script_->roomRef();
  ClipPtr stage = script_->ref(refName_);
  if (!stage) return;
  state::ProgressRecord& R = g.record(script_->num);
  // In a puzzle with a clue, tiles count only once the clue is known.
  if (table_.clue && R.HitProcessArr[table_.clue] != 1) return;
  int right = 0;
  // A tile absent from the stage isn't counted, so the total falls short and the puzzle stays
  // unsolved.
  for (int i = 1; i <= table_.tiles; ++i)
    if (Clip* t = stage->child(tileName(i)); t && t->currentFrame() == FINARRAY[i]) ++right;
  if (right != table_.tiles) return;
  R.HitProcessArr.set(table_.done, 1);
  if (table_.consumes) g.inventory.PannalSpliceFun(table_.consumes);
  g.lock.DisabledFunc("swap " + table_.id);
  for (int i = 1; i <= table_.tiles; ++i)
    if (Clip* t = stage->child(tileName(i))) t->makeUnclickable("swap_" + table_.id);
  // A solved picture is heard as an opened lock is.
  g.stage.cue("lock-open");
  stage->gotoAndPlay(table_.solved);
}

}  // namespace game
