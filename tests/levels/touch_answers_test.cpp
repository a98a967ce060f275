// What answers the finger without changing the game: a press held on the scenery rings what is
// live for a second, the panel's arrow pulses towards an item that landed out of view, and a
// refused item flies back into its slot.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "display/stage.h"
#include "platform/draw_list.h"
#include "platform/offscreen.h"
#include "shell/game.h"
#include "shell/main_class.h"
#include "state/progress_record.h"
#include "support/played_game.h"

using nlohmann::json;
using testing_support::PlayedGame;

namespace {

// Plays script lines on a game that SetUp has already brought into level one, then reads the
// outcome from the stage's touch marks, from single clips and from the JSON state. Within a test
// the game runs on from one play() to the next, so the scripts build on each other and their order
// matters. Tests of "nothing changed" take a kept() snapshot first and compare it with a later
// one.
const std::string kLevelOne = std::string(PlayedGame::kToCarousel) +
                              "tap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\n"
                              "tap LevelSelectMc.l1\nsettle\n" + PlayedGame::kPlay;
const char* kFountain = "350 195";  // scenery of level one's first view

// Drops time, score and sounds so that two snapshots taken at different moments can be equal.
// Whatever else state() reports, such as spot, inventory and locked, has to match.
json kept(PlayedGame& g) {
  json s = g.state();
  for (auto key : {"time", "score", "sounds"}) s.erase(key);
  return s;
}

class TouchAnswers : public ::testing::Test {
 protected:
  void SetUp() override { g.play(kLevelOne); }
  display::Stage& stage() { return g.driver().stage(); }
  // Rings left in the list do not count once their time is over: the age must be from 0 up to, but
  // not including, kRevealMs, and the list must not be empty.
  bool revealed() {
    double t = stage().now() - stage().marks().revealAt;
    return t >= 0 && t < display::TouchMarks::kRevealMs && !stage().marks().reveal.empty();
  }
  PlayedGame g;
};

TEST_F(TouchAnswers, APressHeldOnTheSceneryRevealsWhatIsLiveAndChangesNothing) {
  json before = kept(g);
  g.play(std::string("press ") + kFountain + "\nwait 500\n");
  EXPECT_FALSE(revealed()) << "half a second is a tap, not a hold";
  // The finger is still down, so the hold is now 500 + 150 = 650 ms: the reveal has to start after
  // 500 ms and by 650 ms.
  g.play("wait 150\n");
  ASSERT_TRUE(revealed());
  EXPECT_EQ(kept(g), before) << "the reveal locks nothing and changes nothing";
  g.play("release\nsettle\n");
  EXPECT_EQ(kept(g), before);
  g.play("wait 1000\n");
  EXPECT_FALSE(revealed()) << "a second later the rings are gone";
}

TEST_F(TouchAnswers, OnlyAStillPressOnTheSceneryReveals) {
  struct Case {
    const char* what;
    std::string script;
  } cases[] = {
      {"held on a zoom spot", "press level.Clip1.m1\nwait 700\n"},
      {"held while the finger wanders off", std::string("press ") + kFountain + "\nmove 300 120\nwait 700\n"},
      {"let go before the time", std::string("press ") + kFountain + "\nwait 300\nrelease\nwait 700\n"},
      {"held on the panel", "press 750 300\nwait 700\n"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    g.play(c.script);
    EXPECT_FALSE(revealed());
    g.play("release\nsettle\n");
    // Letting go on the zoom spot may open it. The cases share one game, so a spot other than 0 is
    // left again and the next case starts from the same view.
    if (g.state()["spot"] != 0) g.play("tap level.DownBtn\nsettle\n");
  }
}

TEST_F(TouchAnswers, TheWalkthroughsStillPicturesNeverShowTheReveal) {
  g.play(std::string("press ") + kFountain + "\nwait 700\n");
  ASSERT_TRUE(revealed());
  platform::Offscreen shot(testing_support::gameArt());
  // Copies the pixels out, since the next draw may reuse the surface. No script runs between the
  // four draws, so the game stands still and only the rings can make a difference.
  auto pixels = [&](bool marks) {
    shot.setTapRipples(marks);
    shot.draw(stage());
    SDL_Surface* s = shot.surface();
    return std::string(static_cast<const char*>(s->pixels), size_t(s->pitch) * s->h);
  };
  std::string still = pixels(false), live = pixels(true);
  // The rings are taken out for the count at the end. The clear() is needed because a moved-from
  // vector is not guaranteed to be empty.
  std::vector<display::Ring> rings = std::move(stage().marks().reveal);
  stage().marks().reveal.clear();
  EXPECT_EQ(pixels(false), still) << "a still picture is the same with and without the rings";
  EXPECT_NE(pixels(true), live) << "the window shows them";
  EXPECT_GT(rings.size(), 2u);
}

TEST_F(TouchAnswers, TheArrowTowardsAnItemOutOfViewPulsesUntilAScrollOrTheNextItem) {
  display::TouchMarks& marks = stage().marks();
  display::Clip& down = g.main().FrameClip->get("pannals").get("Down_Arr");
  g.play("tap level.RightBtn\nsettle\ntap level.Clip2.obj28_0\nsettle\n");
  EXPECT_FALSE(marks.pulse.lock()) << "the can lands in view";
  json before = kept(g);
  // Scrolling with Up_Arr first puts the slot of the next item out of view, with Down_Arr as the
  // way back to it.
  g.play("tap pannals.Up_Arr\nsettle\ntap level.RightBtn\nsettle\ntap level.Clip3.obj26_0\nsettle\n");
  EXPECT_EQ(marks.pulse.lock().get(), &down) << "the trowel lands above the page shown";
  // The pulse is drawn at the arrow, and beats.
  auto ringAtArrow = [&] {
    platform::DrawList list = platform::buildDrawList(stage(), 1, 1);
    for (auto& item : list.items)
      if (item.kind == platform::DrawItem::Kind::Ripple && down.bounds().contains({item.box.x, item.box.y}))
        return item.box.w;
    return 0.0;
  };
  double r1 = ringAtArrow();
  g.play("wait 400\n");
  EXPECT_GT(r1, 0);
  EXPECT_NE(ringAtArrow(), r1);
  g.play("tap pannals.Down_Arr\nsettle\n");
  EXPECT_FALSE(marks.pulse.lock()) << "a scroll ends it";
  g.play("tap pannals.Up_Arr\nsettle\ntap level.Clip3.obj10_0\nsettle\n");
  EXPECT_EQ(marks.pulse.lock().get(), &down);
  g.play("tap pannals.Down_Arr\nsettle\ntap level.Clip3.obj13_0\nsettle\n");
  EXPECT_FALSE(marks.pulse.lock()) << "the next item, in view, ends it";
  // The newest item comes first: 28, 26, 10 and 13 were picked up in that order.
  EXPECT_EQ(g.state()["inventory"], json::parse("[13, 10, 26, 28]"));
}

TEST_F(TouchAnswers, ARefusedItemFliesBackIntoItsSlot) {
  g.play("tap level.RightBtn\nsettle\ntap level.Clip2.obj28_0\nsettle\nstate\n");
  display::Clip& slot = g.room().inventory.ContentClip->get("md28");
  // A reference to the room's own pointer, so it still names the right clip if the drag puts
  // another one there.
  const display::ClipPtr& flying = g.room().inventory.CalledParentClip;
  display::Point home = slot.bounds().centre();
  json before = kept(g);
  // No settle here: the checks that follow need the flight at its very start.
  g.play("drag 28 300 240\n");
  display::Point released = flying->bounds().centre();
  EXPECT_FALSE(slot.visible()) << "the slot waits for its item";
  EXPECT_TRUE(g.state()["locked"]);
  g.play("wait 100\n");
  display::Point mid = flying->bounds().centre();
  // The distance still to go against the whole way. With a whole way of 400, say, what is left
  // must lie between 5 and 395, so neither a jump home nor an item stuck at the finger passes.
  double left = std::hypot(home.x - mid.x, home.y - mid.y), all = std::hypot(home.x - released.x, home.y - released.y);
  EXPECT_GT(left, 5) << "a flight, not a jump";
  EXPECT_LT(left, all - 5) << "on its way home";
  g.play("settle\n");
  json s = g.state();
  EXPECT_EQ(s["sounds"]["played"], json::parse(R"(["drop_no"])"));
  EXPECT_TRUE(slot.visible());
  EXPECT_EQ(flying->x(), 1500) << "parked as at the end of any drag";
  EXPECT_EQ(kept(g), before);
  // Let go over its own slot, the item has not been offered anywhere: no flight, no sound.
  g.play("state\ndrag 28 pannals.content12.md28\n");
  // Asked without a settle: a flight would still hold the lock at this moment, as it did after the
  // refused drop.
  EXPECT_FALSE(g.state()["locked"]);
  EXPECT_TRUE(g.state()["sounds"]["played"].empty());
}

}  // namespace
