#pragma once
// Checks a level's scene table against its art: every clip, child and label the table names
// must exist where the table expects it, so that an art error is found by name before play.
#include <string>
#include <vector>

#include "display/art_library.h"
#include "display/stage.h"
#include "engine/scene_table.h"

namespace game {

// One line per problem; empty when the art has everything the table names.
std::vector<std::string> checkScene(const SceneTable& table, const display::ArtLibrary& art);

// The checker, as the step table's checks see it.
class SceneCheck {
 public:
  SceneCheck(const SceneTable& t, const display::ArtLibrary& art);
  std::vector<std::string> run();

  const SceneTable& table() const { return t_; }
  void problem(const std::string& p) { problems_.push_back(p); }
  display::Clip* need(display::Clip& parent, const std::string& path, const std::string& where);
  void checkRows(display::Clip& c, const ClipRows& rows, const std::string& where);

 private:
  void checkView(display::Clip& view, int v);
  void checkSpot(display::Clip& spot, const Spot& s);
  void checkWindow(display::Clip& w);
  void checkSteps(display::Clip& c, const Row& row, const std::string& where);
  bool go(display::Clip& c, const std::string& label, const std::string& where);
  void checkPickup(const std::string& name, const std::string& where);

  const SceneTable& t_;
  const display::ArtLibrary& art_;
  display::Stage stage_;
  std::vector<std::string> problems_;
};

}  // namespace game
