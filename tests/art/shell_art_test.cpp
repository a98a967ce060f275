// The contract between the shell's code and its art: every label and child name that the code
// drives exists on the right symbol and frame, so an art mistake is reported here by name.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "display/art_library.h"
#include "display/stage.h"

using namespace display;

namespace {

// The art is loaded once for all tests of this file.
const ArtLibrary& art() {
  // If the load throws, the static stays uninitialised and the next call tries again, so each test
  // that needs the art reports the error.
  static std::unique_ptr<ArtLibrary> lib = ArtLibrary::load(ESCAPE_ART_DIR);
  return *lib;
}

// A fresh main clip on a stage, standing at one of its screen labels.
class MainClip {
 public:
  explicit MainClip(const std::string& screen) : stage_(art().fps()) {
    main_ = Clip::create(stage_, &art().require("Main"), "main");
    stage_.root().addChild(main_);
    stage_.run([&] { main_->gotoAndStop(screen); });
  }

  // Walks "SelectionMc@a1.loadbtn": each segment names a child, "@label" sends it there first.
  // Returns null and says which step failed.
  Clip* walk(const std::string& path, std::string& why) {
    // Each step changes the tree: a clip sent to a label stays there after the walk. Paths that
    // need the same clip at different labels therefore need a fresh MainClip each. The returned
    // pointer is not owning and ends with this object. An empty path has no segments and gives the
    // main clip itself.
    Clip* c = main_.get();
    std::stringstream segs(path);
    std::string seg;
    while (std::getline(segs, seg, '.')) {
      std::string name = seg, label;
      if (auto at = seg.find('@'); at != std::string::npos) {
        name = seg.substr(0, at);
        label = seg.substr(at + 1);
      }
      Clip* next = c->child(name);
      if (!next) {
        // The frame is part of the message because a child may exist on some frames of its parent
        // and not on others.
        why = "no child '" + name + "' in '" + c->name() + "' at frame " + std::to_string(c->currentFrame());
        return nullptr;
      }
      if (!label.empty()) {
        // Checked before the jump, so that a misspelt label is reported by name.
        if (!next->hasLabel(label)) {
          why = "'" + name + "' has no label '" + label + "'";
          return nullptr;
        }
        // The jump has to come before the next segment is looked up, because that child may stand
        // only on this label's frame.
        stage_.run([&] { next->gotoAndStop(label); });
      }
      c = next;
    }
    return c;
  }

  Clip& main() { return *main_; }
  Stage& stage() { return stage_; }

 private:
  // Must stay declared before main_: members are destroyed in reverse order, so the clip goes
  // before the stage it was created on.
  Stage stage_;
  ClipPtr main_;
};

// The screen is a label of the main clip, and the path is in the form that MainClip::walk reads.
struct Placed {
  const char* screen;
  const char* path;
};

// Every child the code finds by name, on the screen (and the frames of its parents) it needs it.
const Placed kChildren[] = {
    {"a1", "Load_Mc"},
    {"a2", "play_btn"}, {"a2", "rateBtn"}, {"a2", "soundBtn"},
    {"a3", "PrivacyClip"}, {"a3", "next_btns"}, {"a3", "rateBtn"},
    {"a4", "LevelSelectMc@a1.l4"}, {"a4", "LevelSelectMc@a2.l3"}, {"a4", "LevelSelectMc@a3.l2"},
    {"a4", "LevelSelectMc@a4.l1"},
    {"a4", "LevelSelectMc@a1.LArr"}, {"a4", "LevelSelectMc@a1.RArr"}, {"a4", "LevelSelectMc@a2.LArr"},
    {"a4", "LevelSelectMc@a2.RArr"}, {"a4", "LevelSelectMc@a3.LArr"}, {"a4", "LevelSelectMc@a3.RArr"},
    {"a4", "LevelSelectMc@a4.LArr"}, {"a4", "LevelSelectMc@a4.RArr"},
    {"a4", "MCClip"}, {"a4", "Loadpan_mc"}, {"a4", "PalImg"},
    {"a4", "SelectionMc@a1.play_btn"}, {"a4", "SelectionMc@a1.loadbtn"}, {"a4", "SelectionMc@a1.hm_btn"},
    {"a4", "SelectionMc@a1.rateBtn"},
    {"a4", "SelectionMc@a2.hm_btn"}, {"a4", "SelectionMc@a2.rateBtn"}, {"a4", "SelectionMc@a2.hint"},
    {"a4", "SelectionMc@a2.soundBtn"},
    {"a4", "pannals@a1.content12"}, {"a4", "pannals@a2.content1"}, {"a4", "pannals@a3.content2"},
    {"a4", "pannals@a4.content3"},
    {"a4", "pannals@a1.Up_Arr"}, {"a4", "pannals@a1.Down_Arr"}, {"a4", "pannals@a4.Up_Arr"},
    {"a4", "pannals@a4.Down_Arr"},
    {"a4", "called@a1.called12"}, {"a4", "called@a2.called1"}, {"a4", "called@a3.called2"},
    {"a4", "called@a4.called3"},
    {"a4", "timetxt"}, {"a4", "scoretxt"}, {"a4", "f1"}, {"a4", "f2"}, {"a4", "f3"}, {"a4", "f4"},
    {"a4", "FinPage@a1.total_txt"}, {"a4", "FinPage@a1.rateBtn"}, {"a4", "FinPage@a1.again_btn"},
    {"a4", "FinPage@a1.hm_btn"},
    {"a4", "HomeMc.hmeYesBtn"}, {"a4", "HomeMc.hmeNoBtn"},
    {"a4", "watch_vid.vid_Btn"}, {"a4", "watch_vid.vidNo_Btn"},
    {"a4", "popUp.okBtn"},
    {"a4", "nMc@a2.ins"},
};

// Like Placed, with the frame expected for each label, counted from 1. An empty path stands for
// the main clip.
struct Labelled {
  const char* screen;
  const char* path;
  std::vector<std::pair<std::string, int>> labels;
};

// Where a clip has "empty" on frame 1, its other labels move up by one: "a4" is frame 4 in
// LevelSelectMc but frame 5 in pannals.
const Labelled kLabels[] = {
    {"a1", "", {{"a1", 1}, {"a2", 2}, {"a3", 3}, {"a4", 4}}},
    {"a1", "Load_Mc", {{"a1", 1}, {"a2", 2}}},
    {"a4", "LevelSelectMc", {{"a1", 1}, {"a2", 2}, {"a3", 3}, {"a4", 4}}},
    {"a4", "Loadpan_mc", {{"a1", 1}, {"a2", 2}}},
    {"a4", "PalImg", {{"empty", 1}, {"a1", 2}, {"a2", 3}, {"a3", 4}, {"a4", 5}}},
    {"a4", "SelectionMc", {{"empty", 1}, {"a1", 2}, {"a2", 3}}},
    {"a4", "pannals", {{"empty", 1}, {"a1", 2}, {"a2", 3}, {"a3", 4}, {"a4", 5}}},
    {"a4", "pannals@a1.content12", {{"a1", 1}}},
    {"a4", "pannals@a2.content1", {{"a1", 1}}},
    {"a4", "pannals@a3.content2", {{"a1", 1}}},
    {"a4", "pannals@a4.content3", {{"a1", 1}}},
    {"a4", "called", {{"empty", 1}, {"a1", 2}, {"a2", 3}, {"a3", 4}, {"a4", 5}}},
    {"a4", "FinPage", {{"empty", 1}, {"a1", 2}}},
    {"a4", "nMc", {{"a1", 1}, {"a2", 2}}},
    {"a4", "nMc@a2.ins", {{"a1", 1}, {"a2", 2}, {"a4", 89}}},
    {"a2", "soundBtn", {{"a1", 1}, {"a2", 2}}},
    {"a4", "SelectionMc@a2.soundBtn", {{"a1", 1}, {"a2", 2}}},
};

}  // namespace

TEST(ShellArt, TheWholeLibraryLoads) {
  std::unique_ptr<ArtLibrary> lib;
  try {
    // Loads a copy of its own instead of calling art(), so that an ArtError becomes a failure with
    // its message. FAIL also leaves the test, so the null lib is not used below.
    lib = ArtLibrary::load(ESCAPE_ART_DIR);
  } catch (const ArtError& e) {
    FAIL() << e.what();
  }
  EXPECT_NE(lib->symbol("Main"), nullptr);
}

TEST(ShellArt, EveryNamedChildIsWhereTheCodeLooks) {
  for (const auto& c : kChildren) {
    // A new clip for each entry, since walk leaves its clips moved. EXPECT rather than ASSERT lets
    // one run list every missing child.
    MainClip m(c.screen);
    std::string why;
    EXPECT_NE(m.walk(c.path, why), nullptr) << "screen " << c.screen << ", " << c.path << ": " << why;
  }
}

TEST(ShellArt, LabelsStandOnTheirFrames) {
  for (const auto& l : kLabels) {
    MainClip m(l.screen);
    std::string why;
    Clip* c = *l.path ? m.walk(l.path, why) : &m.main();
    // Has to be an ASSERT, as c is dereferenced below. The first clip that is not found therefore
    // ends the test, and later entries go unchecked.
    ASSERT_NE(c, nullptr) << l.path << ": " << why;
    for (const auto& [label, frame] : l.labels)
      EXPECT_EQ(c->frameOf(label), frame) << (*l.path ? l.path : "Main") << " label '" << label << "'";
  }
}

TEST(ShellArt, AnimationsRunBetweenTheirLabelsInOrder) {
  struct Span {
    const char* path;
    std::vector<std::string> order;
    // A distance, not a count of frames: "a1" on frame 1 and "a4" on frame 89 give 88. Both bounds
    // are inclusive.
    int minRun, maxRun;  // frames from the first to the last label of the order
  };
  // At 30 frames a second, the bounds 35 and 55 let Load_Mc run from about 1.17 to 1.83 seconds.
  const Span spans[] = {
      {"Load_Mc", {"a1", "a2", "a3"}, 35, 55},  // about 1.5 s at 30 fps, input locked
      {"Loadpan_mc", {"a1", "a2", "a3", "a4"}, 10, 60},
      {"nMc@a2.ins", {"a1", "a2", "a3", "a4"}, 88, 88},
  };
  for (const auto& s : spans) {
    // Load_Mc is looked up on screen "a1", the other clips on the game screen "a4".
    MainClip m(std::string(s.path) == "Load_Mc" ? "a1" : "a4");
    std::string why;
    Clip* c = m.walk(s.path, why);
    ASSERT_NE(c, nullptr) << s.path << ": " << why;
    // Neighbours are compared strictly, so two labels on the same frame fail too.
    for (size_t i = 1; i < s.order.size(); ++i)
      EXPECT_LT(c->frameOf(s.order[i - 1]), c->frameOf(s.order[i])) << s.path << " " << s.order[i];
    int run = c->frameOf(s.order.back()) - c->frameOf(s.order.front());
    EXPECT_GE(run, s.minRun) << s.path;
    EXPECT_LE(run, s.maxRun) << s.path;
  }
  MainClip m("a4");
  std::string why;
  Clip* ins = m.walk("nMc@a2.ins", why);
  ASSERT_NE(ins, nullptr) << why;
  EXPECT_EQ(ins->frameOf("a4"), ins->totalFrames());  // the running part, 2 to 88, ends before "a4"
}

TEST(ShellArt, SlotMarkersFollowTheLayoutGrid) {
  const char* contents[] = {"pannals@a1.content12", "pannals@a2.content1", "pannals@a3.content2",
                            "pannals@a4.content3"};
  for (const char* path : contents) {
    MainClip m("a4");
    std::string why;
    Clip* content = m.walk(path, why);
    ASSERT_NE(content, nullptr) << path << ": " << why;
    // With the content at its parent's origin, no offset of its own is added to the marker
    // positions checked below.
    EXPECT_EQ(content->x(), 0) << path;
    EXPECT_EQ(content->y(), 0) << path;
    // Stops here without a mask, because dereferencing an empty optional is undefined.
    ASSERT_TRUE(content->mask().has_value()) << path << " must be masked to the scrolling window";
    const Rect& window = *content->mask();
    EXPECT_EQ(std::vector<double>({window.x, window.y, window.w, window.h}), std::vector<double>({704, 42, 88, 399}))
        << path << ": the window shows five slots of 79.8 units";
    // The window reaches from y 42 to 441. Marker nn4 stands at 86 + 4 * 79.8 = 405.2, inside it,
    // and nn5 at 485, below it, which leaves five markers in view before any scrolling.
    for (int i = 0; i < 45; ++i) {
      Clip* nn = content->child("nn" + std::to_string(i));
      ASSERT_NE(nn, nullptr) << path << ": marker nn" << i;
      EXPECT_DOUBLE_EQ(nn->x(), 746) << path << " nn" << i;
      // Compared with a tolerance because 79.8 has no exact binary form, so the product may differ
      // in its last digits from the stored position.
      EXPECT_NEAR(nn->y(), 86 + 79.8 * i, 1e-6) << path << " nn" << i;
    }
  }
}

TEST(ShellArt, FlyingPicturesHaveAFramePerItem) {
  // The counts are exact: a picture added to or removed from one of these clips has to be matched
  // here.
  const std::pair<const char*, int> clips[] = {
      {"called@a1.called12", 32}, {"called@a2.called1", 20}, {"called@a3.called2", 28}, {"called@a4.called3", 27}};
  for (const auto& [path, frames] : clips) {
    MainClip m("a4");
    std::string why;
    Clip* c = m.walk(path, why);
    ASSERT_NE(c, nullptr) << path << ": " << why;
    EXPECT_EQ(c->totalFrames(), frames) << path;
  }
}

TEST(ShellArt, GameScreenStacksBottomToTop) {
  MainClip m("a4");
  // Listed from the bottom up. Only the relative order counts: other children, such as f1, may
  // stand between these without failing the test.
  const char* order[] = {"LevelSelectMc", "MCClip", "PalImg", "SelectionMc", "pannals", "called", "timetxt",
                         "scoretxt", "Loadpan_mc", "FinPage", "HomeMc", "watch_vid", "popUp", "nMc"};
  // Below any child index, so the first clip passes even at index 0.
  int last = -1;
  for (const char* name : order) {
    Clip* c = m.main().child(name);
    ASSERT_NE(c, nullptr) << name;
    int at = m.main().childIndex(c);
    EXPECT_GT(at, last) << name << " lies under something the game stacks below it";
    last = at;
  }
}

TEST(ShellArt, DialogsStartHiddenAndTakeEveryTapWhenShown) {
  for (const char* name : {"HomeMc", "watch_vid", "popUp"}) {
    // A new clip for each dialog, so that one shown in an earlier round cannot take the taps meant
    // for the next.
    MainClip m("a4");
    Clip* d = m.main().child(name);
    ASSERT_NE(d, nullptr) << name;
    EXPECT_FALSE(d->visible()) << name << " must start hidden";
    d->show();
    // The last point is where slot marker nn0 stands, so the dialog is also tried above the item
    // panel.
    for (Point p : {Point{5, 5}, Point{795, 475}, Point{400, 240}, Point{746, 86}}) {
      Clip* hit = m.stage().hitTarget(p);
      bool inside = false;
      // The hit may be a button or background deep inside the dialog, so its parents are searched
      // for d. A tap that hits nothing gives null, skips the loop and fails.
      for (Clip* c = hit; c; c = c->parent()) inside |= c == d;
      EXPECT_TRUE(inside) << name << ": a tap at (" << p.x << ", " << p.y << ") reaches what lies beneath";
    }
  }
}

TEST(ShellArt, AtRestNothingCoversTheCarouselButtons) {
  // The overlay, the load panel, the finish page and the break clip must let taps through.
  MainClip m("a4");
  // Nothing is moved or shown after the jump to "a4", so the clips are tested in the state in
  // which they start. The arrow points lie 216 units to either side of l4's, at 400 - 216 = 184
  // and 400 + 216 = 616.
  const std::pair<const char*, Point> buttons[] = {
      {"l4", {400, 246}}, {"LArr", {184, 246}}, {"RArr", {616, 246}}};
  for (const auto& [name, p] : buttons) {
    Clip* hit = m.stage().hitTarget(p);
    bool found = false;
    std::string reached = "nothing";
    for (Clip* c = hit; c; c = c->parent()) {
      found |= c->name() == name;
      // Keeps the first clip with a name on the way up, the one nearest the hit, so that the
      // message can say what took the tap.
      if (reached == "nothing" && !c->name().empty()) reached = c->name();
    }
    EXPECT_TRUE(found) << "a tap on " << name << " reaches " << reached;
  }
}
