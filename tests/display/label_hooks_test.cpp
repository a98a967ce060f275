// The three timing rules of label hooks, alone and combined.
#include <gtest/gtest.h>

#include "display/stage.h"
#include "support/symbols.h"

using namespace display;

// Checks when the function armed on a label runs, by letting hooks and handlers write to a trace
// and comparing its order. SetUp puts two clips of one four-label symbol on the stage, both
// standing on "a1". stage.run plays the part of an event handler: hooks reached by a goto inside
// it run at once, while hooks armed on the label a clip already stands on wait until it ends. Clip
// b serves to tell a clip's own goto from one that moves another clip.
class LabelHooks : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& sym = kit.make("A", 4, {"a1", "a2", "a3", "a4"});
    a = Clip::create(stage, &sym, "a");
    b = Clip::create(stage, &sym, "b");
    stage.root().addChild(a);
    stage.root().addChild(b);
  }
  void log(const std::string& s) { trace.push_back(s); }
  testing_support::SymbolKit kit;
  Stage stage;
  ClipPtr a, b;
  std::vector<std::string> trace;
};

TEST_F(LabelHooks, GotoFromOutsideRunsTheHookBeforeReturning) {
  a->armHook("a2", [&] { log("a2"); });
  stage.run([&] {
    a->gotoAndStop("a2");
    log("after goto");
  });
  EXPECT_EQ(trace, (std::vector<std::string>{"a2", "after goto"}));
}

TEST_F(LabelHooks, GotoToTheCurrentFrameIsNoArrival) {
  int runs = 0;
  // Armed by frame number here, where the other tests use labels.
  a->armHook(2, [&] { ++runs; });
  stage.run([&] { a->gotoAndStop(2); });
  stage.run([&] { a->gotoAndStop(2); a->gotoAndPlay(2); });
  EXPECT_EQ(runs, 1);
}

TEST_F(LabelHooks, OwnGotoInsideAHookRunsAfterTheHookAndOnlyTheLastTarget) {
  a->armHook("a1", [&] {
    log("a1 start");
    a->gotoAndStop("a2");
    a->gotoAndStop("a3");
    // The frame changes at once and just the hook waits: the label already reads a3 while the a1
    // hook is still running.
    log("a1 end, at " + a->currentLabel());
  });
  a->armHook("a2", [&] { log("a2"); });
  a->armHook("a3", [&] { log("a3"); });
  stage.run([&] { a->gotoAndStop("a4"); });  // leave a1 without a hook
  // Keeps what was logged on the way to a4 out of the comparison.
  trace.clear();
  stage.run([&] { a->gotoAndStop("a1"); });
  EXPECT_EQ(trace, (std::vector<std::string>{"a1 start", "a1 end, at a3", "a3"}));
}

TEST_F(LabelHooks, HooksChainThroughOwnGotos) {
  // "a1" with its step done jumps to the end label, whose hook runs next.
  a->armHook("a2", [&] { log("a2"); a->gotoAndStop("a4"); });
  a->armHook("a4", [&] { log("a4"); });
  stage.run([&] { a->gotoAndStop("a2"); });
  EXPECT_EQ(trace, (std::vector<std::string>{"a2", "a4"}));
}

TEST_F(LabelHooks, OwnGotoToAFrameWithoutHookCancelsAnEarlierTarget) {
  // The last target counts even though it has no hook, so the hook of a3 must not run in its
  // place.
  a->armHook("a2", [&] { a->gotoAndStop("a3"); a->gotoAndStop("a4"); });
  a->armHook("a3", [&] { log("a3"); });
  stage.run([&] { a->gotoAndStop("a2"); });
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(a->currentLabel(), "a4");
}

TEST_F(LabelHooks, AHookThatMovesAnotherClipRunsThatClipsHookAtOnce) {
  a->armHook("a2", [&] {
    log("a2 start");
    b->gotoAndStop("a3");
    log("a2 end");
  });
  b->armHook("a3", [&] {
    log("b a3");
    a->gotoAndStop("a4");  // back to the first clip, whose hook is still running
    log("b a3 end");
  });
  // The goto to a4 comes from b's hook, but a's own hook has not returned yet, so a4 waits for "a2
  // end" like a goto of a's own.
  a->armHook("a4", [&] { log("a4"); });
  stage.run([&] { a->gotoAndStop("a2"); });
  EXPECT_EQ(trace, (std::vector<std::string>{"a2 start", "b a3", "b a3 end", "a2 end", "a4"}));
}

TEST_F(LabelHooks, ArmingOnTheCurrentLabelRunsOnceAfterTheHandler) {
  stage.run([&] {
    a->armHook("a1", [&] { log("a1"); });
    a->armHook("a1", [&] { log("a1 again"); });  // re-armed: the last function, still once
    log("handler end");
  });
  EXPECT_EQ(trace, (std::vector<std::string>{"handler end", "a1 again"}));
}

TEST_F(LabelHooks, ArmingElsewhereDoesNotRun) {
  stage.run([&] { a->armHook("a3", [&] { log("a3"); }); });
  EXPECT_TRUE(trace.empty());
}

TEST_F(LabelHooks, ArmingDuringAHookRunsAfterTheOutermostHandler) {
  // The inner arming waits for the whole handler, not just for this hook, so "click end" comes
  // before "b a1".
  a->armHook("a2", [&] {
    log("a2");
    b->armHook("a1", [&] { log("b a1"); });  // b stands on a1
  });
  stage.run([&] {
    a->gotoAndStop("a2");
    log("click end");
  });
  EXPECT_EQ(trace, (std::vector<std::string>{"a2", "click end", "b a1"}));
}

TEST_F(LabelHooks, DeferredHookIsDroppedWhenTheClipMovedAway) {
  stage.run([&] {
    a->armHook("a1", [&] { log("a1"); });
    // By the time the waiting hook is due, the clip no longer stands on the label it was armed
    // for.
    a->gotoAndStop("a2");
  });
  EXPECT_TRUE(trace.empty());
}

TEST_F(LabelHooks, DeferredHookArmsMoreDeferredHooks) {
  // The view hook arms the zoom spots' hooks, which run in the same flush.
  stage.run([&] {
    a->armHook("a1", [&] {
      log("view");
      b->armHook("a1", [&] { log("spot"); });
    });
  });
  EXPECT_EQ(trace, (std::vector<std::string>{"view", "spot"}));
}

TEST_F(LabelHooks, PlayingIntoALabelRunsItsHook) {
  // The first tick plays from frame 2 to 3 and the hook stops the clip there. Without the stop the
  // second tick would carry it on to frame 4.
  a->armHook("a3", [&] { log("a3"); a->stop(); });
  stage.run([&] { a->gotoAndPlay("a2"); });
  stage.tick();
  stage.tick();
  EXPECT_EQ(trace, (std::vector<std::string>{"a3"}));
  EXPECT_EQ(a->currentFrame(), 3);
  EXPECT_FALSE(a->isPlaying());
}

TEST_F(LabelHooks, APlayingClipStopsAtItsLastFrame) {
  stage.run([&] { a->gotoAndPlay(3); });
  // One tick reaches frame 4, the last. The other four check that it neither wraps round nor keeps
  // playing.
  for (int i = 0; i < 5; ++i) stage.tick();
  EXPECT_EQ(a->currentFrame(), 4);
  EXPECT_FALSE(a->isPlaying());
}
