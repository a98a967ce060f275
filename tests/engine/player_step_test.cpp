// The walkthrough step the Hint button opens: the first the record does not hold, from its flags
// and items alone; and the table of steps comes with the scene it was made from.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/player_step.h"
#include "engine/room.h"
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

// The lines of a playthrough from one step mark up to the next, without its expectations (they
// hold in the playthrough's own order).
std::string stepOf(const std::string& script, const std::string& title) {
  size_t at = script.find("# step: " + title + "\n");
  size_t end = script.find("# step: ", at + 1);
  std::istringstream lines(script.substr(at, end - at));
  std::string out;
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("expect", 0) != 0) out += line + "\n";
  return out;
}

// Level three's scissors cut the pouch and the parcel, in either order; the panel's bookkeeping
// of which use brings them back follows the order, so it is no step's achievement. Played with the
// parcel first, the Hint still moves past both steps.
TEST(PlayerStep, DoesNotDependOnTheOrderInWhichTwoStepsWerePlayed) {
  std::ifstream in(std::string(ESCAPE_SCRIPTS_DIR) + "/level3_playthrough.script");
  std::stringstream text;
  text << in.rdbuf();
  const std::string script = text.str();
  const std::string pouch = stepOf(script, "The velvet pouch"), parcel = stepOf(script, "The parcel on the shelf");
  ASSERT_EQ(pouch.find("tap level.LeftBtn\n"), pouch.find("tap level.")) << "the pouch's step starts by turning left";
  ASSERT_EQ(parcel.find("tap level.RightBtn\n"), parcel.find("tap level.")) << "the parcel's step starts by turning right";
  testing_support::PlayedGame g;
  g.play(script.substr(0, script.find("# step: The velvet pouch")));
  std::string parcelHere = parcel;
  parcelHere.erase(parcelHere.find("tap level.RightBtn\n"), 19);  // already facing the shelf
  g.play(parcelHere + pouch + "tap level.RightBtn\nsettle\n");
  const auto& table = g.game().scenes.level[3].hintSteps;
  int after = game::playerStep(table, *g.room().ClassRef);
  int pouchStep = 0, parcelStep = 0, n = 0;
  for (size_t at = 0; (at = script.find("# step: ", at)) != std::string::npos; ++at) {
    ++n;
    if (script.compare(at, 24, "# step: The velvet pouch") == 0) pouchStep = n;
    if (script.compare(at, 31, "# step: The parcel on the shelf") == 0) parcelStep = n;
  }
  ASSERT_EQ(parcelStep, pouchStep + 1);
  EXPECT_EQ(after, parcelStep + 1) << "the record holds both steps, so the next one is the player's";
}

}  // namespace
