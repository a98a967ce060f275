#pragma once
// Checks a level's scene table against its art: every clip, child and label the table names
// must exist where the table expects it, so that an art error is found by name in a test, not
// in play.
#include <string>
#include <vector>

#include "display/art_library.h"
#include "engine/scene_table.h"

namespace game {

// One line per problem; empty when the art has everything the table names.
std::vector<std::string> checkScene(const SceneTable& table, const display::ArtLibrary& art);

}  // namespace game
