// The walkthrough step the Hint button opens: the first the record does not hold, from its flags
// and items alone; and the table of steps comes with the scene it was made from.
#include <gtest/gtest.h>

#include "engine/player_step.h"
#include "tests/support/played_game.h"

namespace {

using game::HintStep;

TEST(PlayerStep, IsTheFirstStepTheRecordDoesNotHold) {
  const std::vector<HintStep> table = {{{}, {28, 26}}, {{3, 4}, {}}, {{40}, {23}}, {{}, {}}};
  struct Case {
    const char* what;
    std::vector<int> flags, items;
    int step;
  };
  for (auto& [what, flags, items, step] : std::vector<Case>{
           {"a new game", {}, {}, 1},
           {"one of the first step's items", {}, {28}, 1},
           {"the first step done", {}, {28, 26}, 2},
           {"the third's flag without its item", {3, 4, 40}, {28, 26}, 3},
           {"a later step done first", {40}, {28, 26, 23}, 2},
           {"every step done", {3, 4, 40}, {28, 26, 23}, 4},
       }) {
    state::ProgressRecord r(testing_support::gameScenes().level[1].record);
    for (int f : flags) r.HitProcessArr.set(f, 1);
    for (int n : items) r.ObjectTakeArr.set(n, 1);
    EXPECT_EQ(game::playerStep(table, r), step) << what;
  }
  state::ProgressRecord fresh(testing_support::gameScenes().level[1].record);
  EXPECT_EQ(game::playerStep({}, fresh), 0) << "no table: the page opens at its top";
}

TEST(PlayerStep, TheTableComesWithItsOwnSceneNotWithTheLevelItReplaces) {
  EXPECT_FALSE(testing_support::gameScenes().level[4].hintSteps.empty()) << "the game's level four has its table";
  EXPECT_TRUE(testing_support::testLevelScenes().level[4].hintSteps.empty()) << "the test's level four has none";
  EXPECT_EQ(testing_support::testLevelScenes().level[1].hintSteps.size(), testing_support::gameScenes().level[1].hintSteps.size());
}

}  // namespace
