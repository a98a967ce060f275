// One walk of the display tree: what is drawn, in which order, what an opaque picture hides,
// and when two frames count as the same.
#include <gtest/gtest.h>

#include "display/stage.h"
#include "platform/draw_list.h"
#include "support/symbols.h"

using display::Placement;
using display::Rect;
using platform::DrawItem;
using platform::DrawList;

namespace {

// A room: a full-stage backdrop, a label on it, and a close-up that may cover both.
struct Room {
  // Members are destroyed in reverse order, so the clip handle and the stage go before the
  // pictures and symbols they draw from. Placements keep plain pointers to backdrop and closeup,
  // so a Room must stay where it was built: a copy's placements would point into the old one.
  testing_support::SymbolKit kit;
  display::Picture backdrop{"backdrop.svg", "/art/backdrop.svg", {0, 0, 800, 480}};
  // 440 units high against the backdrop's 480, so a strip of 40 units of backdrop stays visible
  // below it.
  display::Picture closeup{"closeup.svg", "/art/closeup.svg", {0, 0, 800, 440}};
  display::Symbol* sym = nullptr;
  display::Stage stage;
  display::ClipPtr clip;

  // The order of placing is the drawing order the tests expect: backdrop at the bottom, then the
  // label, then the close-up. The clip is created only after the symbol has all its placements.
  Room() {
    sym = &kit.make("Room", 1);
    picture(backdrop, "bg");
    auto& label = kit.place(*sym, "label", nullptr, 1, 1, 20, 30);
    label.kind = Placement::Kind::Text;
    label.text.value = "Hello";
    picture(closeup, "closeup");
    clip = display::Clip::create(stage, sym, "room");
    stage.root().addChild(clip);
  }
  void picture(const display::Picture& p, const std::string& name) {
    auto& pl = kit.place(*sym, name, nullptr, 1, 1);
    pl.kind = Placement::Kind::Picture;
    pl.picture = &p;
  }
  // Reduces the draw list to readable names: a picture gives its path, a text gives "text:" and
  // its content, and anything else gives "other". At scale 1 device pixels equal stage units.
  std::vector<std::string> drawn(platform::OpaquePicture opaque = {}) {
    std::vector<std::string> out;
    // Looping over a member of the returned list keeps the whole temporary list alive until the
    // loop ends.
    for (auto& i : platform::buildDrawList(stage, 1, 1, opaque).items)
      out.push_back(i.kind == DrawItem::Kind::Text ? "text:" + i.text : i.picture ? i.picture->path : "other");
    return out;
  }
};

}  // namespace

TEST(DrawList, WhatAnOpaquePictureHidesWhollyIsLeftOutAndTheRestKeepsItsContent) {
  auto all = [](const display::Picture&) { return true; };
  auto none = [](const display::Picture&) { return false; };
  struct Case {
    const char* what;
    platform::OpaquePicture opaque;
    double closeupAlpha;
    bool closeupShown;
    std::vector<std::string> drawn;
  };
  // With everything opaque, the label at 20, 30 lies wholly under the close-up and is dropped,
  // while the backdrop reaches 480 and so is kept. Alpha below 1 or an invisible clip takes away
  // the power to hide, whatever the opacity callback says.
  const Case cases[] = {
      {"nothing known to be opaque", none, 1, true, {"backdrop.svg", "text:Hello", "closeup.svg"}},
      {"the close-up hides the label, not the backdrop it leaves a strip of", all, 1, true,
       {"backdrop.svg", "closeup.svg"}},
      {"a half-transparent close-up hides nothing", all, 0.5, true, {"backdrop.svg", "text:Hello", "closeup.svg"}},
      {"a hidden close-up hides nothing", all, 1, false, {"backdrop.svg", "text:Hello"}},
  };
  for (auto& c : cases) {
    // A new Room for each case keeps alpha and visibility from carrying over to the next.
    Room room;
    display::Clip* closeup = room.clip->child("closeup");
    closeup->setAlpha(c.closeupAlpha);
    closeup->setVisible(c.closeupShown);
    EXPECT_EQ(room.drawn(c.opaque), c.drawn) << c.what;
  }
}

TEST(DrawList, EqualListsMeanNothingVisibleChanged) {
  Room room;
  // No opacity callback is given here, so the label stays in the list even under the close-up, and
  // a change to its text can be seen below.
  DrawList before = platform::buildDrawList(room.stage, 2, 2);
  EXPECT_EQ(platform::buildDrawList(room.stage, 2, 2), before) << "a frame with nothing changed";
  room.stage.tick();
  EXPECT_EQ(platform::buildDrawList(room.stage, 2, 2), before) << "the clock alone changes nothing visible";
  EXPECT_NE(platform::buildDrawList(room.stage, 3, 2), before) << "another window size";

  room.clip->child("label")->setText("Hello!");
  EXPECT_NE(platform::buildDrawList(room.stage, 2, 2), before) << "a new text";
  // Undoes the text change, so that the next difference can only come from the move.
  room.clip->child("label")->setText("Hello");
  room.clip->child("closeup")->setX(1);
  EXPECT_NE(platform::buildDrawList(room.stage, 2, 2), before) << "a clip moved";
  room.clip->child("closeup")->setX(0);
  EXPECT_EQ(platform::buildDrawList(room.stage, 2, 2), before) << "and back";

  // A tap adds a ripple as the last item, on top of the room. Its item changes with each tick, so
  // frames differ while it lasts.
  room.stage.pointerDown({100, 100});
  room.stage.pointerUp({100, 100});
  DrawList ripple = platform::buildDrawList(room.stage, 2, 2);
  ASSERT_EQ(ripple.items.back().kind, DrawItem::Kind::Ripple);
  room.stage.tick();
  EXPECT_NE(platform::buildDrawList(room.stage, 2, 2), ripple) << "the tap ripple widens every frame";
  // With the tick above this makes eleven ticks since the tap. The list then equals the one from
  // before the tap, so nothing of it remains.
  for (int i = 0; i < 10; ++i) room.stage.tick();
  EXPECT_EQ(platform::buildDrawList(room.stage, 2, 2), before) << "and is gone after a third of a second";
}

TEST(DrawList, WhatLiesOffTheScreenIsLeftOut) {
  Room room;
  auto none = [](const display::Picture&) { return false; };
  // The stage is 800 units wide, so at x 801 the close-up starts just past the right edge.
  room.clip->child("closeup")->setX(801);
  EXPECT_EQ(room.drawn(none), (std::vector<std::string>{"backdrop.svg", "text:Hello"}));
}

TEST(DrawList, AMaskClipsItsSubtreeInWholeDevicePixels) {
  Room room;
  room.clip->child("closeup")->setMask(Rect{10.2, 20.5, 100, 50});
  auto list = platform::buildDrawList(room.stage, 2, 2);
  ASSERT_TRUE(list.items.back().clip);
  // Scaled by 2, the mask runs from 20.4 to 220.4 across and from 41 to 141 down. The edges are
  // rounded outwards to 20 and 221, giving a width of 201, while the height is exactly 100.
  // Rounding inwards would cut off partly covered pixels.
  EXPECT_EQ(*list.items.back().clip, (platform::DeviceRect{20, 41, 201, 100}));
}

TEST(DrawList, UpcomingPicturesAreThoseOfTheNeighbouringLabels) {
  testing_support::SymbolKit kit;
  display::Picture here{"here.svg", "/art/here.svg", {0, 0, 100, 50}};
  display::Picture next{"next.svg", "/art/next.svg", {0, 0, 100, 50}};
  display::Picture later{"later.svg", "/art/later.svg", {0, 0, 100, 50}};
  display::Picture inner{"inner.svg", "/art/inner.svg", {0, 0, 10, 10}};
  display::Symbol& closeup = kit.make("Closeup", 1);
  auto& in = kit.place(closeup, "in", nullptr, 1, 1);
  in.kind = Placement::Kind::Picture;
  in.picture = &inner;
  // One label per frame, so going to a label shows exactly one of the three pictures.
  display::Symbol& views = kit.make("Views", 3, {"a1", "a2", "a3"});
  auto picture = [&](const display::Picture& p, int frame) {
    auto& pl = kit.place(views, p.path, nullptr, frame, frame);
    pl.kind = Placement::Kind::Picture;
    pl.picture = &p;
    pl.base.scaleX = 2;
  };
  picture(here, 1);
  picture(next, 2);
  picture(later, 3);
  // Nests a symbol with its own picture on frame 2, so the search must also go down into child
  // symbols and combine their scales.
  kit.place(views, "spot", &closeup, 2, 2, 5, 5).base.scaleY = 3;
  display::Stage stage;
  auto clip = display::Clip::create(stage, &views, "views");
  stage.root().addChild(clip);
  auto names = [&] {
    std::vector<std::string> out;
    // Sizes are in device pixels, with the placement's scale times the device scale of 2 by 1. The
    // 100 by 50 pictures, doubled in x, become 400 by 50; the 10 by 10 inner one, tripled in y,
    // becomes 20 by 30.
    for (auto& u : platform::upcomingPictures(stage, 2, 1))
      out.push_back(u.picture->path + " " + std::to_string(u.w) + "x" + std::to_string(u.h));
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"next.svg 400x50", "inner.svg 20x30"})) << "on a1: what a2 brings";
  clip->gotoAndStop("a2");
  // The following label comes before the preceding one in the result. On a1 there is no preceding
  // label, so only a2's pictures were listed.
  EXPECT_EQ(names(), (std::vector<std::string>{"later.svg 400x50", "here.svg 400x50"})) << "on a2: a3 and a1";
}
