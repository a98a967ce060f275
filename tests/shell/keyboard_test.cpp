// A keyboard's keys press the buttons they stand for: from the same place, a key leaves the game
// as a tap on its button does; and a key does nothing where that tap would not reach a button.
#include <gtest/gtest.h>

#include "support/played_game.h"

using nlohmann::json;
using testing_support::PlayedGame;

namespace {

const std::string kToCarousel = PlayedGame::kToCarousel;
const std::string kLevelOne = kToCarousel + "tap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\n"
                              "tap LevelSelectMc.l1\nsettle\n";
const std::string kPlaying = kLevelOne + PlayedGame::kPlay;
// The watering can taken on view 2 of level one: the fly-in locks input for a second.
const std::string kCanTaken = kPlaying + "tap level.RightBtn\nsettle\ntap level.Clip2.obj28_0\nsettle\n";

// What the player can see, without what runs by itself.
json visible(PlayedGame& g) {
  json s = g.state();
  for (auto key : {"time", "score"}) s.erase(key);
  return s;
}

struct KeyCase {
  const char* where;
  std::string setup;
  const char* key;
  const char* button;  // what the key stands for there
  bool testLevels = false;
  int give = 0;             // an item put in the panel after the setup, as a level's script may
  std::string then = "";    // the rest of the way there
};

// A game brought to the case's place, then given `action`.
json after(const KeyCase& c, const std::string& action) {
  PlayedGame g("ARM", c.testLevels);
  g.play(c.setup);
  if (c.give) {
    g.driver().stage().run([&] {
      auto& inventory = g.room().ClassRef->array;
      inventory.insert(inventory.begin(), c.give);
      g.room().inventory.funloop();
    });
  }
  g.play(c.then);
  g.play(action + "settle\n");
  return visible(g);
}

TEST(Keyboard, EachKeyPressesTheButtonItStandsFor) {
  const std::string saved = kPlaying + "tap SelectionMc.hm_btn\ntap HomeMc.hmeYesBtn\nsettle\n"
                                       "tap LevelSelectMc.l1\nsettle\n";
  const KeyCase cases[] = {
      {"title", "settle\n", "enter", "play_btn"},
      {"instructions", "settle\ntap play_btn\nsettle\n", "enter", "next_btns"},
      {"carousel", kToCarousel, "right", "LevelSelectMc.RArr"},
      {"carousel, second room", kToCarousel + "tap LevelSelectMc.RArr\n", "left", "LevelSelectMc.LArr"},
      {"carousel's card", kToCarousel + "tap LevelSelectMc.RArr\n", "enter", "LevelSelectMc.l3"},
      {"selection panel of a new room", kLevelOne, "enter", "SelectionMc.play_btn"},
      {"selection panel of a saved room", saved, "enter", "SelectionMc.loadbtn"},
      {"first view", kPlaying, "right", "level.RightBtn"},
      {"second view", kPlaying + "tap level.RightBtn\nsettle\n", "left", "level.LeftBtn"},
      {"open spot", kPlaying + "tap level.Clip1.m1\nsettle\n", "escape", "level.DownBtn"},
      {"open spot, backspace", kPlaying + "tap level.Clip1.m1\nsettle\n", "backspace", "level.DownBtn"},
      {"open page", kPlaying, "escape", "level.CloseBtn", false, 9, "inspect 9\nsettle\n"},
      {"open page over an open spot", kPlaying + "tap level.Clip1.m1\nsettle\n", "backspace", "level.CloseBtn", false,
       9, "inspect 9\nsettle\n"},
      {"home dialog", kPlaying + "tap SelectionMc.hm_btn\n", "enter", "HomeMc.hmeYesBtn"},
      {"hint dialog", kPlaying + "tap SelectionMc.hint\n", "enter", "watch_vid.vid_Btn"},
      {"finish page", kToCarousel + PlayedGame::kChooseLevel4 + PlayedGame::kPlay + PlayedGame::kEscapeTestLevel4,
       "enter", "FinPage.again_btn", true},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.where);
    json byTap = after(c, std::string("tap ") + c.button + "\n");
    json byKey = after(c, std::string("key ") + c.key + "\n");
    json untouched = after(c, "");
    EXPECT_NE(byTap, untouched) << "the tap on " << c.button << " changes something";
    EXPECT_EQ(byKey, byTap) << "key " << c.key << " is not a tap on " << c.button;
  }
}

// The no-connection dialog's only button ends the app, as its tap does; before, nothing else
// answers Enter while the dialog shows.
TEST(Keyboard, EnterPressesTheNoConnectionDialogsOnlyButton) {
  PlayedGame g;
  g.play(kPlaying + "network off\nwait 1000\n");
  ASSERT_TRUE(g.state()["dialogs"]["offline"]);
  g.play("key left\nkey escape\n");
  EXPECT_FALSE(g.driver().device().exited);
  g.play("key enter\n");
  EXPECT_TRUE(g.driver().device().exited);
}

TEST(Keyboard, AKeyDoesNothingWhereItsTapWouldNotReachAButton) {
  const KeyCase cases[] = {
      {"input locked by a fly-in", kPlaying + "tap level.RightBtn\nsettle\ntap level.Clip2.obj28_0\n", "left", ""},
      {"home dialog over the arrows", kPlaying + "tap level.RightBtn\nsettle\ntap SelectionMc.hm_btn\n", "left", ""},
      {"home dialog over an open spot", kPlaying + "tap level.Clip1.m1\nsettle\ntap SelectionMc.hm_btn\n", "escape", ""},
      {"no spot open", kPlaying, "escape", ""},
      {"no left arrow on the first view", kPlaying, "left", ""},
      {"no dialog in play", kPlaying, "enter", ""},
      {"a finger holds an item", kCanTaken + "press pannals.content12.md28\nmove 300 240\n", "right", ""},
      {"loader", "", "enter", ""},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.where);
    EXPECT_EQ(after(c, std::string("key ") + c.key + "\n"), after(c, "")) << "key " << c.key;
  }
}

}  // namespace
