#pragma once
// What the engine and the shell need of a level's script. One object per level lives for the
// whole run and holds the level's class-level fields (its clock copy, arrow table, puzzle
// state); "creating the script object" at level choice binds it to a new level clip.
#include <string>
#include <vector>

#include "display/clip.h"
#include "state/clock_fields.h"

namespace game {

class Room;
struct SceneTable;

class LevelScript {
 public:
  LevelScript(Room& room, const SceneTable& table);
  virtual ~LevelScript() = default;

  const SceneTable& table;
  const int num;          // level number 1..4
  const std::string tag;  // "12", "1", "2", "3"
  const int views;

  // ---- the level's clock fields (timeCnt, score, gametimeStart, gameStatus) and their store ----
  state::ClockFields clock;
  void LEVELSAVEFUN() { clock.save(); }
  void LEVELLOADFUN() { clock.load(); }
  void LEVELCLEARFUN() { clock.clear(); }

  // ---- arrows ----
  std::vector<std::vector<int>> BtnVisibleArray;  // one-based rows (Right, Left, Up, Down)
  void resetBtnVisibleArray();
  std::vector<display::ClipPtr> BtnMcArray;  // one-based: RightBtn, LeftBtn, UpBtn, DownBtn
  int Label = 0;                             // LEVEL<tag>_Label
  virtual void BtnVisibleFun();

  // ---- the level contract ----
  display::ClipPtr LevelMC;  // LevelMC<tag>: the level's art clip
  // The constructor's work: bind the new level clip; the entry runs when it is added.
  virtual void create(const display::ClipPtr& levelClip);
  void addedToDisplay();
  void removed() { entered_ = false; }
  virtual void GOFUN();               // LEVEL<tag>_GOFUN
  virtual void InitCallFun() = 0;     // LevelMC<tag>InitCallFun
  virtual void InitInWindCallFun() = 0;
  virtual void ZoomScriptFun() = 0;
  virtual void resetPuzzles() {}      // the engine's puzzle reset on Down (swap puzzles)
  // A two-item socket target: the socket clip last shown.
  virtual display::ClipPtr socketClip() const { return nullptr; }
  // A drop on `target` was accepted: record at once the flags its use sets.
  virtual void commitUse(display::Clip& target) {}

 protected:
  Room& room;

 private:
  bool entered_ = false;
};

}  // namespace game
