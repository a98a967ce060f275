#pragma once
// A level script driven by its scene table: the hotspot templates implemented once. The level
// clip's views, zoom spots, thumbnails, inner clips, pages and props run the steps their table
// rows give, on arrival at each label.
#include <map>
#include <memory>
#include <string>

#include "display/timers.h"
#include "engine/clip_names.h"
#include "engine/level_script.h"
#include "engine/scene_table.h"

namespace game {

class SwapState;

// Where a row runs: its clip, the label it is the row of, and the clip's reference name.
struct RowContext {
  display::ClipPtr self;
  std::string label;
  std::string refName;
};

class RoomScript : public LevelScript {
 public:
  RoomScript(Room& room, const SceneTable& table);
  ~RoomScript() override;

  void InitCallFun() override;
  void InitInWindCallFun() override;
  void ZoomScriptFun() override;
  void resetPuzzles() override;
  display::ClipPtr socketClip() const override { return ref(socketRef_); }
  void commitUse(display::Clip& target) override;

  // Class-level clip references by their names (LEVEL12_FRAMEMC4_SUB18_M18, …), rebound each
  // time their hook runs; timers act on the reference current when they fire.
  display::ClipPtr ref(const std::string& name) const;
  std::string refOf(const ClipRef& r) const { return refName(tag, r); }
  Room& roomRef() { return room; }

  // What the steps of the step table work with.
  void run(const Row& row, const RowContext& at);
  bool holds(const Condition& c) const;
  bool taken(const std::string& pickupName) const;
  void armRows(const display::ClipPtr& clip, const ClipRows& rows, const std::string& refName);
  void armCycleLock(const CycleLock& lock, const RowContext& at);
  void armSwap(const SwapPuzzle& p, const RowContext& at);
  // A short wait armed by a clip: it does not act once that clip has left the screen.
  void later(const RowContext& at, std::function<void(const display::ClipPtr&)> act);
  void setSocketRef(const std::string& refName) { socketRef_ = refName; }
  // Every lock badge under the level clip to "lit" or "dim" by its lock's clue flag.
  void drawBadges();
  // A level's own puzzle (level one's maze), armed by the step "special NAME".
  virtual void special(const std::string& name, const RowContext& at);

 protected:
  void viewHook(int n);
  void spotShell(int k);
  void closedHook(int k);
  void openHook(int k);
  void pageHook(int j);
  int badgeClue(const std::string& name) const;  // the clue flag a badge<id> shows, 0 for none
  void wheelClicked(const CycleLock& lock, const std::string& refName, display::Clip& wheel);

  std::map<std::string, display::ClipPtr> refs_;
  // The rows each shown clip runs, to find what an accepted drop leads to.
  std::map<const display::Clip*, std::pair<std::weak_ptr<display::Clip>, const ClipRows*>> rowsOf_;
  std::string socketRef_;
  std::map<std::string, std::unique_ptr<SwapState>> swaps_;
};

}  // namespace game
