#pragma once
// The one thing the player hears of a save that fails: a small notice, once a run, that progress
// is not being saved (the disk is full, the save folder is read-only, the file is locked). The
// game plays on; everything else about saving goes to the debug trace only.
#include "display/clip.h"

namespace game {

class Game;

class SaveNotice {
 public:
  static constexpr const char* kSymbol = "SaveNotice";

  explicit SaveNotice(Game& g) : g(g) {}
  ~SaveNotice();
  SaveNotice(const SaveNotice&) = delete;
  SaveNotice& operator=(const SaveNotice&) = delete;

  void show();  // the first call of a run shows it on top of the stage; later calls do nothing
  bool shown() const { return shown_; }
  const display::ClipPtr& clip() const { return clip_; }

 private:
  Game& g;
  bool shown_ = false;
  display::ClipPtr clip_;
};

}  // namespace game
