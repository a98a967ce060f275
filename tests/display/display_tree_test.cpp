// Timeline children, stacking, pointer dispatch and bounds of the display tree.
#include <gtest/gtest.h>

#include "display/stage.h"
#include "support/symbols.h"

using namespace display;

// Builds small symbols with the kit, puts clips of them on a stage and checks which children
// exist, how they are stacked, what a pointer hits and whether boxes overlap. Symbols and their
// placements are set up first, then Clip::create makes a clip from them, and adding it to the
// stage root makes it count as shown. The pointer tests extend the fixture with a screen of
// overlapping buttons whose listeners write to a log.
class DisplayTree : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so the kit outlives the stage and the clips on it.
  testing_support::SymbolKit kit;
  Stage stage;
};

TEST_F(DisplayTree, ChildrenAreCreatedAnewWhenTheParentEntersTheirRange) {
  auto& inner = kit.make("Inner", 3, {"a1", "a2", "a3"});
  auto& spot = kit.make("Spot", 2, {"a1", "a2"});
  // The two ranges do not meet: frame 1 has "thumb" alone and frame 2 has "inner" alone, so a
  // single goto swaps them.
  kit.place(spot, "thumb", &inner, 1, 1);
  kit.place(spot, "inner", &inner, 2, 2);
  auto c = Clip::create(stage, &spot, "m1");
  stage.root().addChild(c);
  ASSERT_NE(c->child("thumb"), nullptr);
  EXPECT_EQ(c->child("inner"), nullptr);

  stage.run([&] { c->gotoAndStop(2); });
  Clip* first = c->child("inner");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(c->child("thumb"), nullptr);
  // The frame and the listener are changed so that a child wrongly kept or reused would show it
  // below.
  first->gotoAndStop(3);
  first->makeClickable("h", [](MouseEvent&) {});
  // The number is kept because the pointer must not be used once the parent has left the range.
  uint64_t firstSerial = first->serial();

  stage.run([&] { c->gotoAndStop(1); c->gotoAndStop(2); });  // closing and opening again
  Clip* second = c->child("inner");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->serial(), firstSerial);
  EXPECT_EQ(second->currentFrame(), 1);  // at its first frame
  EXPECT_FALSE(second->hasListeners(EventType::Click));  // and without handlers
}

TEST_F(DisplayTree, AChildStaysWhileTheParentMovesInsideItsRange) {
  auto& leaf = kit.make("Leaf", 1);
  auto& p = kit.make("P", 4);
  // The child spans frames 2 to 4, so the moves 2, 4, 3 below go forwards and backwards without
  // leaving it.
  kit.place(p, "kid", &leaf, 2, 4);
  auto c = Clip::create(stage, &p);
  stage.root().addChild(c);
  c->gotoAndStop(2);
  uint64_t s = c->child("kid")->serial();
  c->gotoAndStop(4);
  c->gotoAndStop(3);
  EXPECT_EQ(c->child("kid")->serial(), s);
}

TEST_F(DisplayTree, StackingIndexCanBeReadMovedAndRestored) {
  auto& leaf = kit.make("Leaf", 1);
  auto& view = kit.make("View", 1);
  for (auto n : {"m1", "m2", "m3"}) kit.place(view, n, &leaf, 1, 1);
  auto v = Clip::create(stage, &view);
  Clip* m1 = v->child("m1");
  int before = v->childIndex(m1);
  v->toTop(m1);
  EXPECT_EQ(v->childIndex(m1), 2);
  // The order was m1, m2, m3 and became m2, m3, m1. Putting m1 back at 0 has to push m2 up to 1
  // again.
  v->setChildIndex(m1, before);
  EXPECT_EQ(v->childIndex(m1), 0);
  EXPECT_EQ(v->childIndex(v->child("m2")), 1);
}

TEST_F(DisplayTree, RotationIsKeptBetweenMinus180And180) {
  auto c = Clip::create(stage, nullptr);
  struct Case { double set, read; };
  // A full turn is added or taken off until the value fits: 450 - 360 = 90 and 270 - 360 = -90.
  // The upper end stays as it is, so 180 does not turn into -180.
  for (auto [set, read] : std::vector<Case>{{90, 90}, {180, 180}, {270, -90}, {360, 0}, {-270, 90}, {450, 90}}) {
    c->setRotation(set);
    EXPECT_DOUBLE_EQ(c->rotation(), read) << set;
  }
}

// Two buttons of 100 by 50 lie on an 800 by 480 background, "under" at x 100 to 200 and "over" at
// x 150 to 250. A tap at 175, 120 is therefore inside both, and one at 110, 120 is inside "under"
// alone.
class Pointer : public DisplayTree {
 protected:
  void SetUp() override {
    auto& button = kit.make("Button", 1);
    kit.box(button, "face", {0, 0, 100, 50});
    auto& screen = kit.make("Screen", 1);
    kit.box(screen, "bg", {0, 0, 800, 480});
    kit.place(screen, "under", &button, 1, 1, 100, 100);
    kit.place(screen, "over", &button, 1, 1, 150, 100);  // overlaps the right half of "under"
    main = Clip::create(stage, &screen, "main");
    stage.root().addChild(main);
    for (auto n : {"under", "over", "main"})
      find(n)->addListener(EventType::Click, "log", [this, n = std::string(n)](MouseEvent& e) {
        // Writes the listening clip first and the clip that was hit second, so the order of the
        // entries shows the path of the bubbling. The name is copied into the lambda because the
        // loop variable is gone when a tap comes.
        log.push_back(n + "<-" + e.target->name());
      });
  }
  // The main clip is not a child of itself, so it needs its own branch.
  Clip* find(const std::string& n) { return n == "main" ? main.get() : main->child(n); }
  void tap(double x, double y) {
    stage.pointerDown({x, y});
    stage.pointerUp({x, y});
  }
  ClipPtr main;
  std::vector<std::string> log;
};

TEST_F(Pointer, TheTopmostClipGetsTheTapAndItBubblesUp) {
  tap(175, 120);
  EXPECT_EQ(log, (std::vector<std::string>{"over<-face", "main<-face"}));
}

TEST_F(Pointer, MouseEnabledOffLetsTheTapThrough) {
  // Both flags are needed to let the tap through. With mouseChildren off alone, "over" itself
  // takes it, as the next test shows.
  find("over")->mouseEnabled = false;
  find("over")->mouseChildren = false;
  tap(175, 120);
  EXPECT_EQ(log, (std::vector<std::string>{"under<-face", "main<-face"}));
}

TEST_F(Pointer, MouseChildrenOffTakesTheEventsOfTheSubtree) {
  find("over")->mouseChildren = false;
  tap(175, 120);
  EXPECT_EQ(log, (std::vector<std::string>{"over<-over", "main<-over"}));
}

TEST_F(Pointer, InputLockOnTheMainClipSwallowsEverything) {
  main->mouseEnabled = main->mouseChildren = false;
  tap(175, 120);
  tap(10, 10);
  EXPECT_TRUE(log.empty());
}

TEST_F(Pointer, HiddenClipsAreNotHitAndAClickNeedsPressAndReleaseOnTheSameClip) {
  find("over")->hide();
  tap(175, 120);
  EXPECT_EQ(log, (std::vector<std::string>{"under<-face", "main<-face"}));
  log.clear();
  // Main contains both the pressed button and the background, and it gets no click either.
  stage.pointerDown({110, 120});
  stage.pointerUp({500, 400});  // released on the background
  EXPECT_TRUE(log.empty());
}

TEST_F(Pointer, HandlersAreKeyedSoAttachingTwiceAddsNothing) {
  int n = 0;
  Clip* c = find("under");
  c->makeClickable("f", [&](MouseEvent&) { ++n; });
  c->makeClickable("f", [&](MouseEvent&) { ++n; });
  tap(110, 120);
  EXPECT_EQ(n, 1);
  c->makeUnclickable("f");
  c->makeUnclickable("f");  // removing one it lacks does nothing
  tap(110, 120);
  EXPECT_EQ(n, 1);
}

TEST_F(DisplayTree, HitTestOfBoundingBoxesFailsForAClipNotShown) {
  auto& s = kit.make("S", 1);
  // The boxes run from 0 to 50 and from 40 to 90 on both axes, so they share a corner of 10 by 10.
  kit.box(s, "a", {0, 0, 50, 50});
  kit.box(s, "b", {40, 40, 50, 50});
  auto c = Clip::create(stage, &s);
  Clip* a = c->child("a");
  Clip* b = c->child("b");
  EXPECT_FALSE(a->hitTestObject(*b));  // not on the stage yet
  stage.root().addChild(c);
  EXPECT_TRUE(a->hitTestObject(*b));
  b->setX(60);
  EXPECT_FALSE(a->hitTestObject(*b));
  // At x 0 the boxes overlap again, so the last result depends on hide() alone.
  b->setX(0);
  b->hide();
  EXPECT_FALSE(a->hitTestObject(*b));
}

TEST_F(DisplayTree, MasksClipBoundsAndTaps) {
  auto& s = kit.make("Panel", 1);
  auto& content = kit.make("Content", 1);
  kit.box(content, "slot", {0, 500, 60, 60});  // below the window
  auto& p = kit.place(s, "content", &content, 1, 1);
  p.mask = Rect{0, 0, 100, 400};
  auto c = Clip::create(stage, &s);
  stage.root().addChild(c);
  Clip* slot = c->find("content.slot");
  EXPECT_EQ(stage.hitTarget({30, 530}), nullptr);
  // The slot moves from y 500 to y 101, inside the window of 0 to 400. The mask has to stay where
  // it is: if it moved along with the content, it would end at y 1 and the tap at 130 would miss.
  c->child("content")->setY(-399);
  EXPECT_EQ(stage.hitTarget({30, 130}), slot);
}
