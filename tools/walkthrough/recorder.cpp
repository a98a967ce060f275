/*
 * Plays a script's commands on a headless driver and builds the walkthrough from what the game
 * shows around each one. run() opens steps, holds the video's picture, lets before() record the
 * action, steps the driver and lets after() look for new items and the finish page. Taps that
 * belong together gather in a group, whose action gets its text only when closeGroup() runs.
 * Screenshots pass through shot(), which also folds them into the fingerprint, and pictures are
 * saved by the PNG writer's threads. Once done_ is set, commands still run but nothing more is
 * recorded.
 */
#include "tools/walkthrough/recorder.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/pickup_name.h"
#include "engine/room.h"
#include "platform/headless/driver.h"
#include "platform/offscreen.h"
#include "shell/game.h"
#include "tools/walkthrough/pictures.h"
#include "tools/walkthrough/png_writer.h"
#include "tools/walkthrough/wording.h"

namespace walkthrough {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::headless::Command;
using platform::headless::ScriptError;

namespace {

// Turning to another wall, stepping back, closing a window, scrolling the panel: the way to a
// place, not something to do there.
const std::set<std::string> kNavigation = {"LeftBtn", "RightBtn", "UpBtn", "DownBtn", "CloseBtn", "Up_Arr", "Down_Arr"};
constexpr double kPointMark = 40;  // a tap at coordinates is marked by a box this wide

bool isInput(const Command& c) {
  static const std::set<std::string> input = {"tap", "press", "move", "release", "drag", "inspect", "back"};
  return input.count(c.name) > 0;
}
// Commands that only look or print: they change nothing of the game, and a run of taps on one
// lock stays one action across them.
bool onlyLooks(const Command& c) {
  static const std::set<std::string> look = {"settle", "wait", "expect", "expect-clip", "state", "shot", "echo"};
  return look.count(c.name) > 0;
}
// Written by the script for its own checks; the walkthrough takes its own pictures.
bool skipped(const Command& c) { return c.name == "shot" || c.name == "state" || c.name == "echo"; }

// A view "a12" gives 12; a state without a view, or with another kind of name, gives 0.
int viewNumber(const json& state) {
  std::string v = state.value("view", "");
  return v.size() > 1 && v[0] == 'a' ? std::atoi(v.c_str() + 1) : 0;
}

// Items count from 1 while the array counts from 0: [0, 1, 0, 2] gives items 2 and 4.
std::vector<int> takenItems(const json& state) {
  std::vector<int> out;
  if (!state["taken"].is_array()) return out;
  for (size_t i = 0; i < state["taken"].size(); ++i)
    if (state["taken"][i] != 0) out.push_back(int(i) + 1);
  return out;
}

// The state says "empty" as well as "" while no finish page shows.
bool finished(const json& state) {
  std::string f = state.value("finish", "");
  return !f.empty() && f != "empty";
}

// Compared as a whole, to tell whether anything has changed since a step began.
json progressOf(const json& state) { return {state["flags"], state["taken"], state["complete"]}; }

// A new game every time: the replay starts from no saves at all.
std::string emptySaves(int level) {
  // The process id and the level keep replays that run side by side out of each other's saves; a
  // folder left under the same name is cleared first.
  fs::path dir = fs::temp_directory_path() / ("walkthrough-" + std::to_string(::getpid()) + "-" + std::to_string(level));
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir, ec);
  return dir.string();
}

}  // namespace

class Replay {
 public:
  Replay(const display::ArtLibrary& art, const game::SceneTables& scenes, const Playthrough& p,
         const RecordOptions& o)
      : p_(p),
        o_(o),
        saveDir_(emptySaves(o.level)),
        driver_(art, scenes, {saveDir_, "", "ARM", true}, driverOut_),
        offscreen_(art),
        pictures_(art, offscreen_),
        png_(o.pngLevel) {
    w_.level = o.level;
    w_.room = o.room;
    w_.views = p.viewNames;
    frameMs_ = 1000.0 / o.fps;
    // The video's timing is part of what a made video must match.
    for (double v : {o.fps, o.holdSeconds, o.quickHoldSeconds, o.endSeconds}) fingerprint_ = (fingerprint_ ^ uint64_t(v * 1000)) * 1099511628211ull;
    driver_.afterFrame = [this] { onFrame(); };
  }

  ~Replay() {
    std::error_code ec;
    fs::remove_all(saveDir_, ec);
  }

  Walkthrough run() {
    size_t nextMark = 0;
    for (const Command& c : p_.commands) {
      if (!done_) {
        bool marked = false;
        while (nextMark < p_.steps.size() && p_.steps[nextMark].line < c.line) {
          if (marked) throw ScriptError(p_.steps[nextMark - 1].line, "the step '" + p_.steps[nextMark - 1].title + "' holds no command");
          openStep(p_.steps[nextMark++].title, c.line);
          marked = true;
        }
        if (p_.steps.empty()) autoStep(c);
      }
      if (skipped(c)) continue;
      if (!done_ && !step_ && isInput(c)) fingerprintScreen();
      // Must come before previous_ is updated: quickInput() compares this command with the one
      // before it.
      if (!done_ && isInput(c)) hold(quickInput(c) ? o_.quickHoldSeconds : o_.holdSeconds);
      previous_ = c.name;
      // Before the driver steps, because the screenshot and the marks must show the screen the
      // player still has to act on.
      if (!done_ && step_) before(c);
      driver_.step(c);
      lastLine_ = c.line;
      // The game has quit, so after() is not called; an open step is still closed below.
      if (driver_.device().exited) break;
      if (!done_) after(c);
    }
    if (step_) closeStep();
    if (!done_) {
      hold(o_.endSeconds);
      done_ = true;
      w_.notes.push_back("the playthrough ends before the room's finish page shows");
    }
    if (nextMark < p_.steps.size()) w_.notes.push_back("steps marked after the finish page are left out");
    if (p_.steps.empty()) w_.notes.push_back("no '# step:' marks: the steps were split where the room changed");
    w_.videoSeconds = frames_ / o_.fps;
    std::ostringstream fp;
    fp << std::hex << fingerprint_;
    w_.fingerprint = fp.str();
    // Waits for the pictures still being written, so the files are complete, or the failure is
    // thrown, before the walkthrough is handed out.
    if (std::string error = png_.finish(); !error.empty()) throw std::runtime_error(error);
    return w_;
  }

 private:
  struct Target {
    display::Clip* clip = nullptr;
    std::string path;
    display::Rect box;
    bool navigation = false;
  };
  // Taps in a row on one clip, or on clips of one symbol side by side (a lock's wheels).
  struct Group {
    // Index of the group's action in the open step, whose marks and text are filled in as the taps
    // arrive.
    size_t action = 0;
    std::string parent;
    const display::Symbol* symbol = nullptr;
    // Tapping A, A, B, A gives A 2, B 1, A 1: the order is kept for the text, while the marks add
    // up to A 3 and B 1.
    std::vector<std::pair<std::string, int>> runs;  // clip path, taps in a row
    // Clip path → index of its mark in the action's screenshot.
    std::map<std::string, size_t> marks;
    std::map<std::string, std::string> names;
    // Weak, as the tap itself may make the game remove the clip before snapshotRow() looks at it.
    std::weak_ptr<display::Clip> last;
    std::vector<ClipPictures::Part> row;
    std::map<std::string, int> place;  // clip path → its place in the row
    bool column = false;               // the row stands top to bottom
  };

  json state() { return json::parse(driver_.stateLine()); }

  std::string itemName(int id) {
    auto it = p_.itemNames.find(id);
    return it != p_.itemNames.end() ? "the " + it->second : "item " + std::to_string(id);
  }

  // ---- steps ----
  void openStep(const std::string& title, int line) {
    if (step_) closeStep();
    step_ = std::make_unique<Step>();
    step_->number = int(w_.steps.size()) + 1;
    step_->title = title;
    step_->line = line;
    step_->videoAt = frames_ / o_.fps;
    stepProgress_ = progressOf(state());
  }

  // Without marks a step runs until the room has changed and the player walks on.
  void autoStep(const Command& c) {
    bool inLevel = (c.name == "drag" || c.name == "inspect") ||
                   (!c.args.empty() && c.args[0].rfind("level.", 0) == 0);
    // The first step waits for a drag, an inspect or a command on something under "level.", so
    // taps on menus before the room belong to no step.
    if (!step_) {
      if (inLevel) openStep("", c.line);
      return;
    }
    // Later steps open only on a navigation tap, once the open step has an action and the progress
    // differs from when it began. Turning around without having achieved anything stays in the
    // same step.
    if (c.name != "tap" || step_->actions.empty()) return;
    if (!targetOf(c, 0).navigation) return;
    if (progressOf(state()) != stepProgress_) openStep("", c.line);
  }

  void closeStep() {
    // First, because the last group's text and row picture are still missing, and they are written
    // into this step.
    closeGroup();
    if (step_->actions.empty()) {
      if (!step_->title.empty())
        w_.notes.push_back("the step '" + step_->title + "' has nothing to do in it and is left out");
      step_.reset();
      return;
    }
    step_->after = {shot(), {}};
    step_->afterLine = lastLine_;
    step_->afterState = driver_.stateLine();
    // Checked at the end of each kept step, so a script that has wandered into another level stops
    // here and does not fill this level's pages.
    int level = json::parse(step_->afterState).value("level", 0);
    if (level != o_.level)
      throw ScriptError(lastLine_, "the playthrough of level " + std::to_string(o_.level) + " is playing level " +
                                       std::to_string(level) + " here");
    bool anyRow = std::any_of(step_->actions.begin(), step_->actions.end(), [](auto& a) { return !a.row.empty(); });
    // True when no item was used and at least one action left a row picture.
    step_->rowOnly = step_->uses.empty() && anyRow;
    w_.steps.push_back(std::move(*step_));
    step_.reset();
  }

  // ---- what a command touches ----
  Target targetOf(const Command& c, size_t at) {
    Target t;
    // Two arguments from `at` on are coordinates, one is a clip's name. A point at (120, 80) is
    // marked by the box from (100, 60), 40 wide and 40 high.
    if (c.args.size() >= at + 2) {
      display::Point p = driver_.pointOf(c, at);
      t.box = {p.x - kPointMark / 2, p.y - kPointMark / 2, kPointMark, kPointMark};
      t.clip = driver_.stage().hitTarget(p);
      // The hit may be a drawing inside a button, so the nearest button above it is taken; without
      // one, the clip that was hit stays the target.
      for (display::Clip* up = t.clip; up; up = up->parent())
        if (up->buttonMode) {
          t.clip = up;
          break;
        }
    } else {
      t.clip = &driver_.resolve(c, c.args[at]);
      t.box = t.clip->bounds();
    }
    if (t.clip) t.path = t.clip->path();
    // Ancestors count too: a tap on a part inside an arrow is still navigation.
    for (display::Clip* up = t.clip; up; up = up->parent())
      if (kNavigation.count(up->name())) t.navigation = true;
    return t;
  }

  // Turning to the next wall, or the next tap on a lock's wheels, needs less time to follow.
  bool quickInput(const Command& c) {
    if (c.name != "tap") return false;
    return previous_ == "tap" || targetOf(c, 0).navigation;
  }

  void before(const Command& c) {
    if (c.name == "tap" || c.name == "press") {
      Target t = targetOf(c, 0);
      // Navigation is never an action of its own, but it does end a run of taps.
      if (t.navigation) return closeGroup();
      // Asked before closeGroup(), which would throw away the group this tap may belong to.
      if (c.name == "tap" && joins(t)) return extendGroup(t);
      closeGroup();
      if (c.name == "tap") return openGroup(c, t);
      return addAction(c, "Press and hold the marked place.", {Mark{t.box}});
    }
    if (c.name == "move") {
      closeGroup();
      return addAction(c, "Slide your finger to the marked place.", {Mark{targetOf(c, 0).box}});
    }
    if (c.name == "drag" || c.name == "inspect") {
      closeGroup();
      int item = std::stoi(c.args[0]);
      display::Clip& slot = driver_.slotInView(c, item);  // scrolls the panel as the drag will
      itemPicture(item, &slot);
      // An item used twice in a step is listed once, at its first use.
      if (std::find(step_->uses.begin(), step_->uses.end(), item) == step_->uses.end()) step_->uses.push_back(item);
      if (c.name == "inspect")
        return addAction(c, "Tap " + itemName(item) + " in your panel to look at it closely.", {Mark{slot.bounds()}});
      Target to = targetOf(c, 1);
      return addAction(c, "Drag " + itemName(item) + " from your panel onto the marked place.",
                       {Mark{slot.bounds(), 1, true}, Mark{to.box}});
    }
    // Waits and checks between two taps keep the group open. Other commands, such as release or
    // back, end it without adding an action.
    if (!onlyLooks(c)) closeGroup();
  }

  void after(const Command& c) {
    // Taken after each tap, because the script does not tell which tap of the group is the last.
    if (group_ && c.name == "tap") snapshotRow();
    json st = state();
    std::vector<int> taken = takenItems(st);
    // taken_ remembers the items over the whole replay, so each is credited once, to the step open
    // when it first showed up as taken.
    for (int id : taken)
      if (!taken_.count(id)) {
        taken_.insert(id);
        if (step_) step_->gets.push_back(id);
        itemPicture(id, nullptr);
      }
    if (finished(st)) {
      // The step's last screenshot is taken here, with the finish page showing. done_ is set last
      // because hold() emits nothing once it is true.
      if (step_) closeStep();
      hold(o_.endSeconds);
      done_ = true;
    }
  }

  // ---- actions ----
  void addAction(const Command& c, const std::string& text, std::vector<Mark> marks) {
    bool first = step_->actions.empty();
    // Reads the marks, so it must run before they are moved into the action below.
    if (first) whereFirst(c, marks);
    Action a;
    a.line = c.line;
    a.text = text;
    a.shot = {shot(), std::move(marks)};
    if (first) step_->whereShot.file = a.shot.file;
    step_->actions.push_back(std::move(a));
  }

  // Words the first hint from the most specific place to the widest: the panel, an item's window,
  // a close-up, then the wall. View 3 named "the desk" gives "The desk (view 3).", and without a
  // name "View 3.".
  void whereFirst(const Command& c, const std::vector<Mark>& marks) {
    json st = state();
    int view = viewNumber(st);
    auto named = w_.views.find(view);
    std::string place = named != w_.views.end() ? named->second : "view " + std::to_string(view);
    std::string number = named != w_.views.end() ? " (view " + std::to_string(view) + ")" : "";
    if (c.name == "inspect")
      step_->where = "In your panel: " + itemName(std::stoi(c.args[0])) + ".";
    else if (!st.value("window", "").empty())
      step_->where = "The item you are looking at closely.";
    else if (st.value("spot", 0) != 0)
      step_->where = "The close-up you have open, on " + place + number + ".";
    else
      step_->where = capitalised(place) + number + ".";
    // The hint shows where to go, so the start of a drag in the panel is left out.
    std::vector<Mark> to;
    for (auto& m : marks)
      if (!m.from) to.push_back(m);
    step_->whereShot.marks = to;
  }

  // A tap joins when its clip is already marked in the group, or when it has the same symbol and
  // the same parent as the first one. A tap that hit no clip never joins.
  bool joins(const Target& t) {
    if (!group_ || !t.clip) return false;
    if (group_->marks.count(t.path)) return true;
    return t.clip->symbol() && t.clip->symbol() == group_->symbol && t.clip->parent() &&
           t.clip->parent()->path() == group_->parent;
  }

  void openGroup(const Command& c, const Target& t) {
    // The text stays empty until closeGroup() knows how many taps follow. The mark starts at one
    // tap, which counts this one.
    addAction(c, "", {Mark{t.box}});
    group_ = std::make_unique<Group>();
    group_->action = step_->actions.size() - 1;
    group_->symbol = t.clip ? t.clip->symbol() : nullptr;
    group_->parent = t.clip && t.clip->parent() ? t.clip->parent()->path() : "";
    group_->runs.push_back({t.path, 1});
    group_->marks[t.path] = 0;
    group_->names[t.path] = t.clip ? t.clip->name() : "";
    if (t.clip) group_->last = t.clip->weak_from_this();
  }

  void extendGroup(const Target& t) {
    Action& a = step_->actions[group_->action];
    if (group_->runs.back().first == t.path) ++group_->runs.back().second;
    else group_->runs.push_back({t.path, 1});
    auto it = group_->marks.find(t.path);
    if (it == group_->marks.end()) {
      group_->marks[t.path] = a.shot.marks.size();
      group_->names[t.path] = t.clip->name();
      // Starts at 0 because the increment below counts this tap, for new and known clips alike.
      a.shot.marks.push_back(Mark{t.box, 0});
      it = group_->marks.find(t.path);
    }
    ++a.shot.marks[it->second].taps;
    group_->last = t.clip->weak_from_this();
  }

  // The row the last tap touched, as it stands now (a solved lock moves on a frame later).
  void snapshotRow() {
    auto clip = group_->last.lock();
    if (!clip || !clip->parent() || !clip->symbol() || !clip->shown()) return;
    // The siblings drawn from the same symbol are taken as the row, tapped or not, so that places
    // can be counted from its end.
    std::vector<display::Clip*> row;
    for (auto& ch : clip->parent()->children())
      if (ch->symbol() == clip->symbol() && ch->shown()) row.push_back(ch.get());
    if (row.size() < 2) return;
    display::Rect first = row.front()->bounds(), last = row.back()->bounds();
    // The first and last siblings decide the direction: at (100, 200) and (100, 280) they differ
    // by 80 down and 0 across, so the row is a column and is counted from the top.
    bool column = std::abs(last.y - first.y) > std::abs(last.x - first.x);
    std::sort(row.begin(), row.end(), [&](auto* a, auto* b) {
      auto pa = a->bounds(), pb = b->bounds();
      return column ? pa.y < pb.y : pa.x < pb.x;
    });
    group_->row.clear();
    group_->place.clear();
    group_->column = column;
    for (size_t i = 0; i < row.size(); ++i) {
      group_->row.push_back(ClipPictures::partOf(*row[i]));
      group_->place[row[i]->path()] = int(i);
    }
  }

  void closeGroup() {
    if (!group_) return;
    Group& g = *group_;
    Action& a = step_->actions[g.action];
    int total = 0;
    for (auto& r : g.runs) total += r.second;
    // Counting places works only if each tapped clip stands in the row last seen; otherwise the
    // text falls back to the marks.
    bool row = g.row.size() >= 2 && std::all_of(g.runs.begin(), g.runs.end(), [&](auto& r) { return g.place.count(r.first); });
    if (row) {
      std::vector<std::string> parts;
      // Two taps on the leftmost clip and then one on the third read "the first twice and the
      // third once".
      for (auto& r : g.runs) parts.push_back(ordinal(g.place[r.first]) + " " + times(r.second));
      a.text = std::string("Tap the marked ones, counting from the ") + (g.column ? "top" : "left") + ", from where they start: " +
               joined(parts) + ". They then show what the picture below shows.";
      // Step 3's second action gives rows/03-2.png.
      std::string file = "rows/" + twoDigits(step_->number) + "-" + std::to_string(g.action + 1) + ".png";
      Image im = pictures_.draw(g.row, 1.5);
      save(im, file);
      a.row = file;
    } else if (g.runs.size() == 1) {
      const std::string& name = g.names[g.runs[0].first];
      game::Pickup pick = game::parsePickupName(name);
      int n = g.runs[0].second;
      // Only a single tap reads as taking an item; repeated taps on such a clip get the general
      // sentence.
      if (pick.valid && n == 1)
        a.text = "Take " + (pick.piece ? "a piece of " : std::string()) + itemName(pick.item) + ": tap it.";
      else if (n == 1 && isZoomSpot(g.runs[0].first))
        a.text = "Tap the marked place to look closer.";
      else
        a.text = "Tap the marked place" + (n > 1 ? " " + times(n) : std::string()) + ".";
    } else {
      a.text = "Tap the marked places, each as often as its mark says (" + std::to_string(total) + " taps).";
    }
    group_.reset();
  }

  // A zoom spot is m<k> on a view's clip Clip<n>.
  static bool isZoomSpot(const std::string& path) {
    size_t dot = path.rfind('.');
    if (dot == std::string::npos) return false;
    std::string name = path.substr(dot + 1), parent = path.substr(0, dot);
    size_t pdot = parent.rfind('.');
    std::string parentName = pdot == std::string::npos ? parent : parent.substr(pdot + 1);
    auto digits = [](const std::string& s, size_t from) {
      return s.size() > from && std::all_of(s.begin() + from, s.end(), ::isdigit);
    };
    return name[0] == 'm' && digits(name, 1) && parentName.rfind("Clip", 0) == 0 && digits(parentName, 4);
  }

  // ---- pictures ----
  // The screens before the first step are in the video too: a made video must match them.
  void fingerprintScreen() {
    offscreen_.draw(driver_.stage());
    // The xor comes before the multiplication, so the order of the screens counts as well as their
    // content.
    fingerprint_ = (fingerprint_ ^ Image::of(offscreen_.surface()).hash()) * 1099511628211ull;
  }

  std::string shot() {
    // Ripples of earlier taps would hide what is marked and make equal screens differ. They are
    // switched on again for the video's frames.
    offscreen_.setTapRipples(false);
    offscreen_.draw(driver_.stage());
    offscreen_.setTapRipples(true);
    Image im = Image::of(offscreen_.surface());
    uint64_t h = im.hash();
    // Before the lookup, so a screen seen again still counts in the fingerprint although no new
    // file is written.
    fingerprint_ = (fingerprint_ ^ h) * 1099511628211ull;
    // Equal hashes share one file, which may carry the number of an earlier step.
    auto known = files_.find(h);
    if (known != files_.end()) return known->second;
    std::string file = "shots/" + twoDigits(step_ ? step_->number : 0) + "-" + std::to_string(++shots_) + ".png";
    save(std::move(im), file);
    files_[h] = file;
    return file;
  }

  void itemPicture(int id, display::Clip* slot) {
    if (w_.items.count(id) && !w_.items[id].picture.empty()) return;
    // The entry is made even if no picture can be drawn now: the name is kept, and a later call
    // may still find the clip.
    Item& item = w_.items[id];
    auto named = p_.itemNames.find(id);
    if (named != p_.itemNames.end()) item.name = named->second;
    if (!slot) {
      const display::ClipPtr& content = driver_.game().room.inventory.ContentClip;
      // A newly taken item comes without a slot and is looked up in the panel, where item 7 is
      // "md7".
      slot = content ? content->child("md" + std::to_string(id)) : nullptr;
    }
    if (!slot || !slot->symbol()) return;
    // The panel's own picture of the item, larger than in the panel.
    Image im = pictures_.draw({{slot->symbol(), slot->currentFrame(), {0, 0}, 1}}, 1.6);
    item.picture = "items/item" + std::to_string(id) + ".png";
    save(im, item.picture);
  }

  void save(Image im, const std::string& file) { png_.write(std::move(im), (fs::path(o_.outDir) / file).string()); }

  // ---- video ----
  void onFrame() {
    if (done_) return;
    // One step of the stage may span several video frames. At 15 a second they are due every 66.7
    // ms, so a clock that jumps from before 0 to 150 emits those of 0, 66.7 and 133.3. The small
    // tolerance keeps rounding from delaying a frame.
    while (driver_.stage().now() + 1e-9 >= nextFrameAt_) {
      emit(current());
      nextFrameAt_ += frameMs_;
    }
  }
  Image current() {
    if (!o_.video) return {};
    offscreen_.draw(driver_.stage());
    return Image::of(offscreen_.surface());
  }
  void emit(const Image& im) {
    // Counted even without a video, since the steps' start times and the total length are worked
    // out from it.
    ++frames_;
    if (o_.video) o_.video->frame(im);
  }
  // Repeats one picture while the game's clock stands still: 0.4 s at 15 frames a second is 6
  // frames. These lengthen the video without moving nextFrameAt_, which follows the stage's clock.
  void hold(double seconds) {
    if (done_) return;
    Image im = current();
    for (int i = 0, n = int(std::lround(seconds * o_.fps)); i < n; ++i) emit(im);
  }

  const Playthrough& p_;
  RecordOptions o_;
  // Members are built in this order: the driver needs the save folder and the output stream, and
  // the pictures need the offscreen surface.
  std::string saveDir_;
  std::ostringstream driverOut_;
  platform::headless::Driver driver_;
  platform::Offscreen offscreen_;
  ClipPictures pictures_;
  PngWriter png_;
  Walkthrough w_;
  std::unique_ptr<Step> step_;
  std::unique_ptr<Group> group_;
  json stepProgress_;
  std::set<int> taken_;
  // Hash of a screen → the file it was saved in.
  std::map<uint64_t, std::string> files_;
  int shots_ = 0;
  int lastLine_ = 0;
  std::string previous_;
  uint64_t fingerprint_ = 1469598103934665603ull;
  bool done_ = false;
  double frameMs_ = 1000.0 / 15, nextFrameAt_ = 0;
  long frames_ = 0;
};

Walkthrough record(const display::ArtLibrary& art, const game::SceneTables& scenes, const Playthrough& p,
                   const RecordOptions& options) {
  Replay replay(art, scenes, p, options);
  return replay.run();
}

}  // namespace walkthrough
