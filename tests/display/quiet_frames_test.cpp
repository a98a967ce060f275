// Frames in which nothing would happen may be let pass in one go (a window that sleeps while the
// screen stands still): the clock then reads, and every timer fires, exactly as with ticks.
#include <gtest/gtest.h>

#include "display/stage.h"
#include "platform/frame_pacer.h"
#include "support/symbols.h"

using namespace display;

namespace {

// Timers of the kinds the game sets: the clock's repeating second, a short wait, a long retry.
std::vector<std::pair<int, double>> fired(Stage& s, const std::function<void(Stage&)>& advance) {
  std::vector<std::pair<int, double>> out;
  s.timers().setInterval(1000, [&] { out.emplace_back(1, s.now()); });
  s.timers().setTimeout(300, [&] { out.emplace_back(2, s.now()); });
  s.timers().setBackgroundTimeout(4000, [&] { out.emplace_back(3, s.now()); });
  while (s.now() < 6000) advance(s);
  return out;
}

}  // namespace

TEST(QuietFrames, SkippingThemFiresEveryTimerOnTheSameFrameAsTicking) {
  Stage ticked(30), skipped(30);
  auto byTicks = fired(ticked, [](Stage& s) { s.tick(); });
  auto bySkips = fired(skipped, [](Stage& s) {
    if (uint64_t n = s.quietFrames(1000)) s.skipQuietFrames(n);
    else s.tick();
  });
  EXPECT_EQ(bySkips, byTicks);
  EXPECT_EQ(skipped.frameCount(), ticked.frameCount());
  EXPECT_DOUBLE_EQ(skipped.now(), ticked.now());
}

TEST(QuietFrames, NoneWhileAnythingMoves) {
  testing_support::SymbolKit kit;
  Symbol& anim = kit.make("Anim", 10);
  struct Case {
    const char* what;
    std::function<void(Stage&, ClipPtr&)> arrange;
    uint64_t quiet;
  };
  const Case cases[] = {
      {"a still stage, no timers", [](Stage&, ClipPtr&) {}, 50},
      {"a timer due at 500 ms: the frames before it", [](Stage& s, ClipPtr&) { s.timers().setTimeout(500, [] {}); }, 14},
      {"a clip that plays", [](Stage&, ClipPtr& c) { c->play(); }, 0},
      {"a hidden clip that plays does not move anything", [](Stage&, ClipPtr& c) { c->play(); c->hide(); }, 50},
      {"a listener to the per-frame notice", [](Stage&, ClipPtr& c) { c->addListener(EventType::EnterFrame, "k", [](MouseEvent&) {}); }, 0},
      {"a tween", [](Stage& s, ClipPtr& c) { s.tweens().to(c, 1, TweenTo{.x = 5}); }, 0},
  };
  for (auto& c : cases) {
    Stage s(30);
    ClipPtr clip = Clip::create(s, &anim, "anim");
    s.root().addChild(clip);
    c.arrange(s, clip);
    EXPECT_EQ(s.quietFrames(50), c.quiet) << c.what;
  }
}

TEST(FramePacer, ThirtyFramesASecondAndALongSleepOnlyWhileAllIsStill) {
  Stage s(30);
  platform::FramePacer pacer(s.frameMs());
  int seconds = 0;
  s.timers().setInterval(1000, [&] { ++seconds; });
  pacer.advance(s, 0);
  for (double t = 0; t <= 10010; t += 7) pacer.advance(s, t);  // a front end that wakes every 7 ms
  EXPECT_EQ(s.frameCount(), 300u);
  EXPECT_EQ(seconds, 10);

  pacer.drew(true);
  EXPECT_LE(pacer.waitMs(s, false), s.frameMs()) << "the screen just changed: the next frame may change it too";
  pacer.drew(false);
  EXPECT_GT(pacer.waitMs(s, false), 5 * s.frameMs()) << "nothing moves: sleep until the clock's next second";
  EXPECT_LE(pacer.waitMs(s, false), 1000.0);
  EXPECT_LE(pacer.waitMs(s, true), s.frameMs()) << "the front end's own work keeps the pace";

  pacer.advance(s, 60000);  // a stall of almost a minute: the clock does not race to make it up
  EXPECT_LE(seconds, 11);
}

// A front end woken by a 60 Hz display ticks on every second refresh, whether the display's
// times fall a hair before or after the game's own frame times: never a refresh that finds
// nothing due right after one that found nothing due.
TEST(FramePacer, ADisplayAtTwiceTheGameRateTicksOnEverySecondRefresh) {
  for (double refresh : {16.666, 16.6667, 16.668}) {
    testing_support::SymbolKit kit;
    Symbol& spin = kit.make("Spin", 10);
    Stage s(30);
    ClipPtr anim = Clip::create(s, &spin, "spinner");
    s.root().addChild(anim);
    anim->addListener(EventType::EnterFrame, "k", [](MouseEvent&) {});  // something moves on every frame
    platform::FramePacer pacer(s.frameMs());
    pacer.advance(s, 0);
    int idle = 0, idleInARow = 0;
    for (int i = 1; i <= 600; ++i) {
      bool ticked = pacer.advance(s, i * refresh);
      idle = ticked ? 0 : idle + 1;
      idleInARow = std::max(idleInARow, idle);
    }
    EXPECT_NEAR(double(s.frameCount()), 600 * refresh / s.frameMs(), 1.0) << refresh;
    EXPECT_LE(idleInARow, 1) << "refreshes of " << refresh << " ms";
  }
}
