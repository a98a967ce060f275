#pragma once
// A level script driven by its scene table: the hotspot templates implemented once. The level
// clip's views, zoom spots, thumbnails, inner clips, pages and props run the steps their table
// rows give, on arrival at each label.
#include <map>
#include <memory>
#include <string>

#include "display/timers.h"
#include "engine/scene_table.h"
#include "levels/level_script.h"

namespace game {

class SwapState;

class RoomScript : public LevelScript {
 public:
  RoomScript(Game& g, const SceneTable& table);
  ~RoomScript() override;

  void InitCallFun() override;
  void InitInWindCallFun() override;
  void ZoomScriptFun() override;
  void resetPuzzles() override;
  std::string socketName() const override { return table.socketName; }
  display::ClipPtr socketClip() const override { return ref(socketRef_); }

  const SceneTable& table;

  // Class-level clip references by their names (LEVEL12_FRAMEMC4_SUB18_M18, …), rebound each
  // time their hook runs; timers act on the reference current when they fire.
  display::ClipPtr ref(const std::string& name) const;
  std::string prefix() const { return "LEVEL" + tag; }
  Game& gameRef() { return g; }

 protected:
  // Where a row runs: its clip, the label it is the row of, and the clip's reference name.
  struct Ctx {
    display::ClipPtr self;
    std::string label;
    std::string refName;
  };
  void armRows(const display::ClipPtr& clip, const ClipRows& rows, const std::string& refName);
  void run(const Row& row, const Ctx& ctx);
  void runStep(const Step& s, const Ctx& ctx);
  bool holds(const Condition& c) const;
  bool taken(const std::string& pickupName) const;
  // A level's own puzzle (level one's maze), armed by the step "special NAME".
  virtual void special(const std::string& name, const Ctx& ctx);

  void viewHook(int n);
  void spotShell(int k);
  void closedHook(int k);
  void openHook(int k);
  void pageHook(int j);
  void armCycleLock(const CycleLock& lock, const Ctx& ctx);
  void wheelClicked(const CycleLock& lock, const std::string& refName, display::Clip& wheel);
  void armSwap(const SwapPuzzle& p, const Ctx& ctx);

  std::map<std::string, display::ClipPtr> refs_;
  std::string socketRef_;
  std::map<std::string, std::unique_ptr<SwapState>> swaps_;
};

}  // namespace game
