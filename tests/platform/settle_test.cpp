// A settle that never comes to rest is a failure of the script, not a warning that it plays past.
#include <gtest/gtest.h>

#include "platform/headless/script.h"
#include "support/played_game.h"

using testing_support::PlayedGame;

TEST(Settle, StillBusyAfterTwoMinutesOfPlayIsAScriptError) {
  PlayedGame g;
  g.play(PlayedGame::kToCarousel);
  g.room().lock.DisabledFunc("a test that never unlocks");
  try {
    g.play("echo locked\nsettle\necho after\n");
    ADD_FAILURE() << "the settle returned";
  } catch (const platform::headless::ScriptError& e) {
    EXPECT_STREQ(e.what(), "line 2: settle: still busy after 120 s of play");
  }
}
