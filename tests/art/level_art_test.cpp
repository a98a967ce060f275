// Every clip, child and label that a level's scene table names exists in the art.
#include <gtest/gtest.h>

#include "display/art_library.h"
#include "engine/scene_check.h"
#include "engine/scene_table.h"
#include "support/played_game.h"

namespace {

const display::ArtLibrary& art() {
  static auto lib = display::ArtLibrary::load(ESCAPE_ART_DIR);
  return *lib;
}

const game::SceneTables& scenes() {
  static game::SceneTables t = game::SceneTables::load({std::string(ESCAPE_ART_DIR) + "/../levels"});
  return t;
}

class LevelArt : public ::testing::TestWithParam<int> {};

TEST_P(LevelArt, HasEverythingItsSceneTableNames) {
  auto problems = game::checkScene(scenes().level[GetParam()], art());
  std::string all;
  for (auto& p : problems) all += "  " + p + "\n";
  EXPECT_TRUE(problems.empty()) << problems.size() << " problem(s):\n" << all;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelArt, ::testing::Values(1, 2, 3, 4),
                         [](auto& info) { return "level" + std::to_string(info.param); });

// The test levels' art is the art kit's stub of their tables: it must be complete by itself.
class StubArt : public ::testing::TestWithParam<int> {};

TEST_P(StubArt, HasEverythingItsSceneTableNames) {
  auto problems = game::checkScene(testing_support::testLevelScenes().level[GetParam()], testing_support::testLevelArt());
  std::string all;
  for (auto& p : problems) all += "  " + p + "\n";
  EXPECT_TRUE(problems.empty()) << problems.size() << " problem(s):\n" << all;
}

INSTANTIATE_TEST_SUITE_P(TestLevels, StubArt, ::testing::Values(2, 3),
                         [](auto& info) { return "level" + std::to_string(info.param); });

}  // namespace
