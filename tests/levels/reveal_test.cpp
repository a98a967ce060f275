// What a held press reveals, against what a finger finds: on every view and every open close-up
// of each level, a ring for each thing of the room that a tap on a 10-unit grid reaches, at a
// point where a tap reaches it, a ring for the drop area that waits, and no other ring.
#include <gtest/gtest.h>

#include <set>

#include "clock/timer_class.h"

#include "display/stage.h"
#include "engine/scene_table.h"
#include "shell/game.h"
#include "shell/main_class.h"
#include "state/progress_record.h"
#include "support/every_screen.h"
#include "support/played_game.h"

using testing_support::PlayedGame;
using testing_support::clickableAt;
using testing_support::inside;

namespace {

class RevealInLevelOne : public ::testing::Test {
 protected:
  virtual int level() const { return 1; }
  void SetUp() override {
    std::string choose = PlayedGame::kToCarousel;
    for (int i = level(); i < 4; ++i) choose += "tap LevelSelectMc.RArr\n";
    g.play(choose + "tap LevelSelectMc.l" + std::to_string(level()) + "\nsettle\n" + PlayedGame::kPlay);
    g.driver().stage().run([&] { g.game().timer.TIMERCLEARFUN(); });
  }

  // The rings of what shows now against a finger's grid; `where` names the place in messages.
  void compare(const std::string& where) {
    game::Room& room = g.room();
    display::Stage& stage = g.driver().stage();
    std::vector<display::Ring> rings = room.reveal.rings();
    std::set<const display::Clip*> ringed;
    const display::Clip* dropArea = room.drag.HIT.HIT_MOVE_CLIP.get();
    bool dropRinged = false;
    for (const display::Ring& r : rings) {
      auto of = r.of.lock();
      ASSERT_TRUE(of) << where << ": a ring marks nothing";
      EXPECT_TRUE(ringed.insert(of.get()).second) << where << ": two rings on " << of->path();
      if (of.get() == dropArea) {
        dropRinged = true;
        if (clickableAt(stage, r.at) != of.get()) continue;  // a drop area need not answer taps
      }
      EXPECT_EQ(clickableAt(stage, r.at), of.get()) << where << ": the ring on " << of->path() << " at (" << r.at.x
                                                    << ", " << r.at.y << ") is not where a tap reaches it";
    }
    // A drop area that waits and shows is live, unless it lies in the room while a page is open.
    const display::Clip* target = room.drag.HIT.HIT_PARENT_CLIP.get();
    bool onPage = target && target->parent() && target->parent()->name() == "InWind";
    bool dropWaits = dropArea && dropArea->shown() && target && room.drag.HIT.HIT_ID != 0 &&
                     (onPage || !room.window.open());
    EXPECT_EQ(dropRinged, dropWaits) << where << ": the drop area " << (dropArea ? dropArea->path() : "");
    const display::Clip* view = room.views.ZoomMC.get();
    for (int y = 5; y < 480; y += 10)
      for (int x = 5; x < 800; x += 10) {
        const display::Clip* c = clickableAt(stage, {double(x), double(y)});
        if (!c || !inside(c, view)) continue;
        EXPECT_TRUE(ringed.count(c)) << where << ": " << c->path() << " answers a tap at (" << x << ", " << y
                                     << ") but has no ring";
        ringed.insert(c);  // one message a thing
      }
  }

  PlayedGame g;
};

class Reveal : public RevealInLevelOne, public ::testing::WithParamInterface<int> {
 protected:
  int level() const override { return GetParam(); }
};

TEST_P(Reveal, RingsWhatATapReachesOnEveryViewAndCloseUp) {
  testing_support::everyScreen(g, GetParam(), [&](const std::string& where) { compare(where); });
}

// The lily of level one waits for the watering can; while a page is open, a drop there is
// refused, so its ring goes, and comes back when the page closes.
TEST_F(RevealInLevelOne, ADropAreaInTheRoomIsNotLiveWhileAPageIsOpen) {
  g.play("tap level.RightBtn\nsettle\ntap level.RightBtn\nsettle\ntap level.RightBtn\nsettle\ntap level.RightBtn\nsettle\n"
         "tap level.Clip5.m24\nsettle\n");
  ASSERT_TRUE(g.room().drag.HIT.HIT_MOVE_CLIP) << "the lily waits for its item";
  auto ringsOnDropArea = [&] {
    int n = 0;
    for (auto& r : g.room().reveal.rings()) n += r.of.lock() == g.room().drag.HIT.HIT_MOVE_CLIP;
    return n;
  };
  EXPECT_EQ(ringsOnDropArea(), 1);
  g.driver().stage().run([&] {
    g.room().ClassRef->array.insert(g.room().ClassRef->array.begin(), 9);
    g.room().inventory.funloop();
  });
  g.play("inspect 9\nsettle\n");
  ASSERT_NE(g.state()["window"], "");
  compare("spot 24 under a page");
  EXPECT_EQ(ringsOnDropArea(), 0);
  g.play("tap level.CloseBtn\nsettle\n");
  EXPECT_EQ(ringsOnDropArea(), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, Reveal, ::testing::Values(1, 2, 3, 4),
                         [](auto& info) { return "level" + std::to_string(info.param); });

}  // namespace
