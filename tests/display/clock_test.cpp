// One virtual clock drives timers and tweens: results depend on frames, never on the wall clock.
#include <gtest/gtest.h>

#include "display/stage.h"

using namespace display;

// Ticks a stage until a span of its own virtual time has passed, which lets the tests below check
// timers and tweens without waiting. They set timers or tweens, run the clock part of the way,
// look, and run it on. The clock advances in whole frames, so it may end up to a frame past the
// span. The 1e-9 absorbs rounding in the summed frame lengths, which could otherwise cost an extra
// tick.
static void runFor(Stage& s, double ms) {
  double end = s.now() + ms;
  while (s.now() + 1e-9 < end) s.tick();
}

TEST(VirtualClock, RepeatingTimersTickOncePerPeriodAndCancel) {
  Stage s(30);
  int a = 0, b = 0;
  auto id = s.timers().setInterval(1000, [&] { ++a; });
  s.timers().setInterval(1000, [&] { ++b; });
  runFor(s, 60000);
  EXPECT_EQ(a, 60);
  s.timers().clear(id);
  runFor(s, 5000);
  EXPECT_EQ(a, 60);
  EXPECT_EQ(b, 65);
}

TEST(VirtualClock, OneShotTimersFireOnceInOrder) {
  Stage s(30);
  std::vector<int> order;
  // Set in the reverse of their due order, so the result shows sorting by time and not by
  // insertion.
  s.timers().setTimeout(300, [&] { order.push_back(300); });
  s.timers().setTimeout(50, [&] { order.push_back(50); });
  EXPECT_TRUE(s.timers().oneShotPending());
  runFor(s, 1000);
  EXPECT_EQ(order, (std::vector<int>{50, 300}));
  EXPECT_FALSE(s.timers().oneShotPending());
}

TEST(VirtualClock, TweensReachTheirTargetAndCallBackWithTheirArguments) {
  Stage s(30);
  auto c = Clip::create(s, nullptr);
  std::vector<std::string> ends;
  s.tweens().to(c, 0.5, TweenTo{.x = 400, .y = 240, .scaleX = 2, .scaleY = 2}, Ease::Linear,
                [&, who = std::string("fly")] { ends.push_back(who); });
  // Eight ticks of 33.3 ms reach about 267 ms, where a linear move to 400 in 500 ms stands near
  // 213. The tolerance of 15 covers that overshoot.
  runFor(s, 250);
  EXPECT_NEAR(c->x(), 200, 15);
  EXPECT_TRUE(ends.empty());
  runFor(s, 300);
  EXPECT_DOUBLE_EQ(c->x(), 400);
  EXPECT_DOUBLE_EQ(c->scaleY(), 2);
  EXPECT_EQ(ends, (std::vector<std::string>{"fly"}));
  EXPECT_FALSE(s.tweens().active());
}

TEST(VirtualClock, SineEaseInStartsSlowAndPathTweensPassTheirPoints) {
  EXPECT_LT(applyEase(Ease::SineIn, 0.5), 0.5);
  EXPECT_DOUBLE_EQ(applyEase(Ease::SineIn, 1.0), 1.0);
  Stage s(30);
  auto c = Clip::create(s, nullptr);
  s.tweens().along(c, 1.0, {{100, 0}, {100, 100}});  // an L: 100 right, then 100 down
  // The path is 200 long, so half the time ends at the corner, 100, 0.
  runFor(s, 500);
  EXPECT_NEAR(c->x(), 100, 8);
  EXPECT_NEAR(c->y(), 0, 8);
  runFor(s, 600);
  EXPECT_DOUBLE_EQ(c->y(), 100);
}

TEST(VirtualClock, StoppingAllTweensRunsNoCallbacks) {
  Stage s(30);
  auto c = Clip::create(s, nullptr);
  int done = 0;
  s.tweens().to(c, 0.4, TweenTo{.x = 10}, Ease::Linear, [&] { ++done; });
  s.tweens().to(c, 0.4, TweenTo{.y = 10}, Ease::Linear, [&] { ++done; s.tweens().stopAll(); });
  runFor(s, 100);
  s.tweens().stopAll();
  runFor(s, 1000);
  EXPECT_EQ(done, 0);
}

TEST(VirtualClock, RotationTweenOfThreeQuarterTurnsReadsMinus90) {
  Stage s(30);
  auto rotor = Clip::create(s, nullptr);
  for (int i = 0; i < 3; ++i) {
    // The target is built from the rotation as read: 0 to 90, 90 to 180, then 180 to 270, which
    // reads back as -90.
    s.tweens().to(rotor, 0.5, TweenTo{.rotation = rotor->rotation() + 90});
    runFor(s, 600);
  }
  EXPECT_DOUBLE_EQ(rotor->rotation(), -90);
}
