/*
 * Plays a level's script through the headless driver and writes down what a reader needs to repeat
 * it: steps, actions, marked pictures, clues, items and, if asked for, the video. For each command
 * the room is looked at before the driver runs it, to see what will be touched, and again
 * afterwards, to see what changed. Taps that belong together are gathered into one action, whose
 * text is written when the group closes. Closing a step fixes its place, pictures and progress;
 * once the replay is over, a last pass over all steps prunes their achievements and ties locks to
 * their clues.
 */
#include "tools/walkthrough/recorder.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/pickup_name.h"
#include "engine/room.h"
#include "platform/headless/driver.h"
#include "platform/offscreen.h"
#include "shell/game.h"
#include "tools/walkthrough/pictures.h"
#include "tools/walkthrough/picture_writer.h"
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

// The commands that act on the game as a player would. Each one gets a pause in the video before
// it and a picture of the room for comparing clues.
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

// "a4" gives 4. Anything that is not an a with something behind it gives 0.
int viewNumber(const json& state) {
  std::string v = state.value("view", "");
  return v.size() > 1 && v[0] == 'a' ? std::atoi(v.c_str() + 1) : 0;
}

// Item ids are the array's positions counted from 1: [0, 1, 0, 2] gives items 2 and 4. Any value
// but 0 counts as taken.
std::vector<int> takenItems(const json& state) {
  std::vector<int> out;
  if (!state["taken"].is_array()) return out;
  for (size_t i = 0; i < state["taken"].size(); ++i)
    if (state["taken"][i] != 0) out.push_back(int(i) + 1);
  return out;
}

// A missing value, "" and the word "empty" all mean that the room is still being played.
bool finished(const json& state) {
  std::string f = state.value("finish", "");
  return !f.empty() && f != "empty";
}

// What counts as a change of the room. Views and open windows are left out, so walking about is no
// progress.
json progressOf(const json& state) { return {state["flags"], state["taken"], state["complete"]}; }

// The step flags that are set, one-based as the record counts them.
std::set<int> flagsSet(const json& state) {
  std::set<int> out;
  if (!state["flags"].is_array()) return out;
  for (size_t i = 0; i < state["flags"].size(); ++i)
    if (state["flags"][i] == 1) out.insert(int(i) + 1);
  return out;
}

bool inInventory(const json& state, int item) {
  if (!state["inventory"].is_array()) return false;
  for (auto& id : state["inventory"])
    if (id == item) return true;
  return false;
}

// Where a clue may show: the room, not the bar at the top nor the panel on the right.
const display::Rect kPlayArea{0, 50, 700, 430};
// A clue is cut out with 10 units around it, but at least 240 by 150, so that a small one still
// shows where it hangs; the cut is drawn at twice the size.
constexpr double kClueMinW = 240, kClueMinH = 150, kCluePad = 10, kClueZoom = 2;

// A new game every time: the replay starts from no saves at all.
std::string emptySaves(int level) {
  // The process id and the level keep two runs side by side out of each other's saves. What an
  // earlier run left under the same name is removed first.
  fs::path dir = fs::temp_directory_path() / ("walkthrough-" + std::to_string(::getpid()) + "-" + std::to_string(level));
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir, ec);
  return dir.string();
}

}  // namespace

class Replay {
 public:
  // The playthrough is held by reference and must outlive the replay; the options are copied. The
  // members are built in the order of their declaration, and that order is needed: the save folder
  // and the output stream before the driver, the offscreen renderer before the pictures that draw
  // with it.
  Replay(const display::ArtLibrary& art, const game::SceneTables& scenes, const Playthrough& p,
         const RecordOptions& o)
      : p_(p),
        o_(o),
        saveDir_(emptySaves(o.level)),
        driver_(art, scenes, {saveDir_, "", "ARM", true}, driverOut_),
        offscreen_(art),
        large_(art, int(display::Stage::kWidth * kClueZoom), int(display::Stage::kHeight * kClueZoom)),
        pictures_(art, offscreen_),
        png_(o.quality) {
    const game::SceneTable& table = scenes.level[o.level];
    // Both tables give the same two flags for a lock: the one its clue sets and the one it sets
    // when solved. A clue of 0 means no clue, so it must not get into clueFlags_.
    for (auto& [id, lock] : table.locks) {
      if (lock.clue) clueFlags_.insert(lock.clue);
      locks_.push_back({lock.clue, lock.done});
    }
    for (auto& [id, swap] : table.swaps) {
      if (swap.clue) clueFlags_.insert(swap.clue);
      locks_.push_back({swap.clue, swap.done});
    }
    collectReturnFlags(table);
    large_.setTapRipples(false);
    w_.level = o.level;
    w_.room = o.room;
    w_.views = p.viewNames;
    // The stage's clock runs in milliseconds: at 15 frames a second a video frame is due about
    // every 66.7 ms.
    frameMs_ = 1000.0 / o.fps;
    // The video's timing is part of what a made video must match.
    for (double v : {o.fps, o.holdSeconds, o.quickHoldSeconds, o.endSeconds}) fingerprint_ = (fingerprint_ ^ uint64_t(v * 1000)) * 1099511628211ull;
    // May be called before any step is open; onFrame drops those frames.
    driver_.afterFrame = [this] { onFrame(); };
  }

  ~Replay() {
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(saveDir_, ec);
  }

  // For each command, in this order: open a step if one begins, take the waiting clue and the
  // picture before the input, hold the video, let before() note the action, run the driver, let
  // after() read the result. The order matters, because before() has to find the clips as the
  // player sees them, while after() needs the state the command has led to. After the finish page
  // the commands still run, but nothing more is recorded.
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
      // Comes after the step marks, so a step may begin at such a command. It is then neither run
      // nor counted in lastLine_.
      if (skipped(c)) continue;
      if (!done_ && step_ && isInput(c)) {
        // The last moment at which the clue is surely still in the picture: it has had the time
        // since the previous input to settle, and this input may hide it.
        if (pendingClue_) captureClue();
        beforeInput_ = drawn();
      }
      // The frames after a refused drag stay out of the video up to here, the next input.
      if (isInput(c)) skipping_ = false;
      // A drag's frames wait until the room has taken or refused it.
      holding_ = !done_ && step_ && c.name == "drag";
      // The pause comes before the input, so the viewer sees the room first. For a drag holding_
      // is already set, so its pause is held back as well and goes away with a refused try.
      // quickInput reads previous_, which therefore changes after this line.
      if (!done_ && isInput(c)) hold(quickInput(c) ? o_.quickHoldSeconds : o_.holdSeconds);
      previous_ = c.name;
      if (!done_ && step_) before(c);
      driver_.step(c);
      lastLine_ = c.line;
      if (driver_.device().exited) break;
      refused_ = false;
      if (!done_) after(c);
      if (holding_) {
        // Must be off before the frames are sent: emit would otherwise add them to held_ again
        // while the loop is walking over it.
        holding_ = false;
        // A wrong try is not in the video either, nor the item flying back.
        if (refused_) skipping_ = true;
        else
          for (auto& im : held_) emit(im);
        held_.clear();
      }
    }
    if (step_) closeStep();
    // Needs all steps closed, since a later step can take an achievement away from an earlier one.
    settleAchievements();
    if (!done_) {
      // The hold has to come before done_ is set, because hold does nothing afterwards.
      hold(o_.endSeconds);
      done_ = true;
      w_.notes.push_back("the playthrough ends before the room's finish page shows");
    }
    if (nextMark < p_.steps.size()) w_.notes.push_back("steps marked after the finish page are left out");
    if (p_.steps.empty()) w_.notes.push_back("no '# step:' marks: the steps were split where the room changed");
    // Frames count the time, with or without a video being written: 450 frames at 15 a second are
    // 30 s.
    w_.videoSeconds = frames_ / o_.fps;
    std::ostringstream fp;
    fp << std::hex << fingerprint_;
    w_.fingerprint = fp.str();
    // Waits for the pictures still being encoded, so the pages do not name files that are yet to
    // come. A picture that could not be written fails the whole recording.
    if (std::string error = png_.finish(); !error.empty()) throw std::runtime_error(error);
    return w_;
  }

 private:
  // What a command points at. A tap at coordinates that hits nothing has a null clip and an empty
  // path, but still a box to mark.
  struct Target {
    display::Clip* clip = nullptr;
    std::string path;
    display::Rect box;
    bool navigation = false;
  };
  // Taps in a row on one clip, or on clips of one symbol side by side (a lock's wheels).
  struct Group {
    // An index into the step's actions, not a pointer, since that vector can move its elements as
    // it grows. `marks` likewise leads from a clip's path to its index in the picture's marks.
    size_t action = 0;
    std::string parent;
    const display::Symbol* symbol = nullptr;
    std::vector<std::pair<std::string, int>> runs;  // clip path, taps in a row
    std::map<std::string, size_t> marks;
    std::map<std::string, std::string> names;
    // Weak, because the tap may remove the clip from the game; snapshotRow then leaves the row as
    // it was.
    std::weak_ptr<display::Clip> last;
    std::vector<ClipPictures::Part> row;
    std::map<std::string, int> place;  // clip path → its place in the row
    bool column = false;               // the row stands top to bottom
  };

  struct LockRef {
    int clue = 0, done = 0;
  };
  // Clue flags that have been set while their picture is still to be taken, with the room as it
  // stood before the input that set the first of them.
  struct PendingClue {
    std::vector<int> flags;
    Image before;
  };

  json state() { return json::parse(driver_.stateLine()); }

  // Tap ripples are switched off for the still: they would change its hash, and a clue's changed
  // area with it. They are switched on again because the video is drawn by the same renderer.
  Image drawn() {
    offscreen_.setTapRipples(false);
    offscreen_.draw(driver_.stage());
    offscreen_.setTapRipples(true);
    return Image::of(offscreen_.surface());
  }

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
    // Taken before the pause of the step's first input, so the link into the video shows the room
    // before anything moves.
    step_->videoAt = frames_ / o_.fps;
    json st = state();
    // The two baselines of the step: autoStep compares the progress with its own to see a change,
    // and closeStep lists the flags that are new since then.
    stepProgress_ = progressOf(st);
    stepFlags_ = flagsSet(st);
    if (!started_) {
      started_ = true;  // the video starts in the room
      // Video frames are counted from this stage time on; whatever passed before the first step,
      // such as the menus, takes no time in the video.
      nextFrameAt_ = driver_.stage().now();
    }
    // What the player sees as the step begins: a step that is only looking shows it.
    openImage_ = drawn();
    openWhere_ = placeNow(st);
  }

  // Without marks a step runs until the room has changed and the player walks on.
  void autoStep(const Command& c) {
    // The first command that touches the room opens a step: a drag, an inspect, or one whose first
    // argument begins with "level.".
    bool inLevel = (c.name == "drag" || c.name == "inspect") ||
                   (!c.args.empty() && c.args[0].rfind("level.", 0) == 0);
    if (!step_) {
      if (inLevel) openStep("", c.line);
      return;
    }
    if (c.name != "tap" || step_->actions.empty()) return;
    // A step ends when it holds an action, the player taps a navigation clip, and the progress
    // differs from the step's start. That tap already belongs to the new step. Walking about
    // without progress keeps the step open.
    if (!targetOf(c, 0).navigation) return;
    if (progressOf(state()) != stepProgress_) openStep("", c.line);
  }

  void closeStep() {
    // The group goes first, as it still has to write the text and the row of its action. The clue
    // needs step_, so it is taken before the step is moved away.
    closeGroup();
    if (pendingClue_) captureClue();
    // Happens in scripts without marks. Nothing is pushed to flagsAtClose_ either, which keeps it
    // in line with w_.steps.
    if (step_->actions.empty() && step_->title.empty()) {
      step_.reset();
      return;
    }
    json st = state();
    if (step_->actions.empty()) {
      // Nothing to do but look: what the room showed as the step began.
      step_->look = true;
      step_->place = openWhere_.place;
      step_->where = openWhere_.sentence;
      step_->whereShot = {save(openImage_), {}, capitalised(openWhere_.place) + ", as the step begins."};
      step_->after = step_->whereShot;
    } else {
      const Action& first = step_->actions.front();
      step_->place = first.place;
      step_->where = first.where;
      // The first tier shows where to go, so the dashed mark on the panel's item is left out and
      // the place it is dragged to remains.
      std::vector<Mark> to;
      for (auto& m : first.shot.marks)
        if (!m.from) to.push_back(m);
      step_->whereShot = {first.shot.file, to, capitalised(first.place) + ": marked, where to look.", first.shot.hash};
      // Drawn as the step closes, which for most steps is when the next one opens: whatever the
      // script waited for has settled by then.
      Shot after = shot();
      after.alt = capitalised(placeNow(st).place) + ", after the step.";
      step_->after = after;
    }
    // The title is put in front here, after `where` has been filled on either path above.
    if (!step_->title.empty()) step_->where = step_->title + ". " + step_->where;
    step_->afterLine = lastLine_;
    step_->afterState = driver_.stateLine();
    // A script that reaches another level's room would fill the pages with the wrong room, so it
    // stops at the first step that closes there.
    int level = json::parse(step_->afterState).value("level", 0);
    if (level != o_.level)
      throw ScriptError(lastLine_, "the playthrough of level " + std::to_string(o_.level) + " is playing level " +
                                       std::to_string(level) + " here");
    bool anyRow = std::any_of(step_->actions.begin(), step_->actions.end(), [](auto& a) { return !a.row.empty(); });
    step_->rowOnly = step_->uses.empty() && anyRow;
    std::set<int> now = flagsSet(st);
    for (int f : now)
      if (!stepFlags_.count(f)) step_->sets.push_back(f);
    // One entry for each step pushed below. A state on the finish page gives no entry to compare
    // with, so leaving the room does not count as clearing the flags of earlier steps.
    flagsAtClose_.push_back(finished(st) ? std::optional<std::set<int>>() : now);
    w_.steps.push_back(std::move(*step_));
    step_.reset();
  }

  // What each step achieves is what stays: a flag that a later step clears again was only on the
  // way. A clue shown as a step ends belongs to the looking step after it. A lock's step learns
  // where its clue is.
  void settleAchievements() {
    auto& steps = w_.steps;
    // Drops the flags of return steps and those missing at the close of any later step: if step 2
    // sets flag 7 and step 5 closes without it, step 2 does not list it.
    for (size_t i = 0; i < steps.size(); ++i)
      std::erase_if(steps[i].sets, [&](int f) {
        if (returnFlags_.count(f)) return true;
        for (size_t j = i + 1; j < steps.size(); ++j)
          if (flagsAtClose_[j] && !flagsAtClose_[j]->count(f)) return true;
        return false;
      });
    for (size_t i = 0; i + 1 < steps.size(); ++i)
      if (steps[i].clue && steps[i + 1].look && !steps[i + 1].clue) {
        // Moving out of an optional leaves it engaged but hollow, hence the reset after it.
        // Without that the earlier step would still claim a clue.
        steps[i + 1].clue = std::move(steps[i].clue);
        steps[i].clue.reset();
        steps[i + 1].whereShot.marks = {steps[i + 1].clue->box};
        steps[i + 1].whereShot.alt = capitalised(steps[i + 1].place) + ": marked, the clue to read.";
      }
    // Gives the number of the first step that fits, or 0. Step numbers run from 1 without gaps, so
    // steps[at - 1] is that step.
    auto stepOf = [&](auto holds) {
      for (auto& s : steps)
        if (holds(s)) return s.number;
      return 0;
    };
    auto has = [](const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); };
    for (const LockRef& l : locks_) {
      if (!l.clue) continue;
      int at = stepOf([&](const Step& s) { return has(s.sets, l.done); });
      if (!at) continue;
      Step& lock = steps[at - 1];
      LockHint hint;
      // Looks first for the step that shows the clue's picture, as that may have moved to the
      // looking step above; the step that set the flag is second choice. If neither exists the
      // hint keeps 0 and the page points to no step.
      hint.clueStep = stepOf([&](const Step& s) { return s.clue && has(s.clue->flags, l.clue); });
      if (!hint.clueStep) hint.clueStep = stepOf([&](const Step& s) { return has(s.sets, l.clue); });
      // With several actions on wheels in the step the last one stands, as it leaves the wheels in
      // their final position.
      for (auto& a : lock.actions)
        if (!a.wheels.empty()) hint.wheels = a.wheels;
      lock.lock = hint;
    }
  }

  struct Place {
    std::string place, sentence, at;  // "the seed wall", "The seed wall (view 4).", "on the seed wall (view 4)"
  };
  // The nearest thing wins: an item's window over a close-up, a close-up over the wall. A view
  // with a name gets its number in brackets; one without is already called "view 4" and does not
  // repeat it.
  Place placeNow(const json& st) {
    int view = viewNumber(st);
    auto named = w_.views.find(view);
    std::string place = named != w_.views.end() ? named->second : "view " + std::to_string(view);
    std::string number = named != w_.views.end() ? " (view " + std::to_string(view) + ")" : "";
    if (!st.value("window", "").empty())
      return {"your panel", "The item you are looking at closely.", "in an item from your panel, looked at closely"};
    if (st.value("spot", 0) != 0)
      return {place, "The close-up you have open, on " + place + number + ".", "in a close-up on " + place + number};
    return {place, capitalised(place) + number + ".", "on " + place + number};
  }

  // ---- clues ----
  void noteClues(const json& st) {
    // Takes a clue at the moment its flag appears. Flags that come before the next input share one
    // PendingClue and its first picture, so the changed area covers them together.
    std::set<int> now = flagsSet(st);
    for (int f : clueFlags_)
      if (now.count(f) && !lastFlags_.count(f)) {
        if (!pendingClue_) pendingClue_ = PendingClue{{}, beforeInput_};
        pendingClue_->flags.push_back(f);
      }
    lastFlags_ = std::move(now);
  }

  // The clue as the room shows it once it has settled: where the picture changed since the
  // command that revealed it, drawn twice as large.
  void captureClue() {
    PendingClue p = std::move(*pendingClue_);
    pendingClue_.reset();
    if (!step_) return;
    Image now = drawn();
    display::Rect box = changedArea(p.before, now);
    // A change at (100, 100) of 60 by 40 has its centre at (130, 120) and grows to 240 by 150. x
    // would be 10 and stays; y would be 45 and is clamped to 50, the top of the play area. The cut
    // is (10, 50, 240, 150). Limiting the size to the play area keeps the clamp's upper bound from
    // falling below its lower one.
    double cx = box.x + box.w / 2, cy = box.y + box.h / 2;
    double w = std::max(box.w + 2 * kCluePad, kClueMinW), h = std::max(box.h + 2 * kCluePad, kClueMinH);
    double x = std::clamp(cx - w / 2, kPlayArea.x, kPlayArea.x + kPlayArea.w - std::min(w, kPlayArea.w));
    double y = std::clamp(cy - h / 2, kPlayArea.y, kPlayArea.y + kPlayArea.h - std::min(h, kPlayArea.h));
    box = {x, y, std::min(w, kPlayArea.w), std::min(h, kPlayArea.h)};
    // The stage is drawn anew at the larger size instead of blowing up the small picture, so small
    // signs stay sharp. The box is scaled by the same factor: (10, 50, 240, 150) is cut at (20,
    // 100, 480, 300).
    large_.draw(driver_.stage());
    Image big = Image::of(large_.surface())
                    .cropped({box.x * kClueZoom, box.y * kClueZoom, box.w * kClueZoom, box.h * kClueZoom});
    // One picture per step: a later clue in the same step adds its flags to the first one and
    // leaves picture, place and box as they are.
    if (!step_->clue) {
      std::string file = "clues/" + twoDigits(step_->number) + ".webp";
      write(big, file);
      step_->clue = Clue{{}, file, placeNow(state()).at, Mark{box}};
    }
    for (int f : p.flags) step_->clue->flags.push_back(f);
  }

  // The smallest box around all pixels that differ, within the play area. Picture pixels are taken
  // as stage units, so both pictures must come from the renderer of normal size. If there is
  // nothing to compare, the sizes differ or no pixel changed, the whole play area is the answer.
  static display::Rect changedArea(const Image& a, const Image& b) {
    if (a.empty() || a.w != b.w || a.h != b.h) return kPlayArea;
    int x0 = int(kPlayArea.x + kPlayArea.w), y0 = int(kPlayArea.y + kPlayArea.h), x1 = -1, y1 = -1;
    for (int y = int(kPlayArea.y); y < int(kPlayArea.y + kPlayArea.h) && y < a.h; ++y)
      for (int x = int(kPlayArea.x); x < int(kPlayArea.x + kPlayArea.w) && x < a.w; ++x)
        if (a.px[size_t(y) * a.w + x] != b.px[size_t(y) * a.w + x]) {
          x0 = std::min(x0, x), x1 = std::max(x1, x);
          y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    if (x1 < 0) return kPlayArea;
    // The far edges are the last changed pixels themselves, hence the + 1: columns 10 to 19 are 10
    // wide.
    return {double(x0), double(y0), double(x1 - x0 + 1), double(y1 - y0 + 1)};
  }

  // ---- what a command touches ----
  Target targetOf(const Command& c, size_t at) {
    Target t;
    // Two or more arguments from `at` on are coordinates, a single one is a clip's name. For a
    // drag `at` is 1, behind the item. A tap at (100, 200) is marked by the box (80, 180, 40, 40).
    if (c.args.size() >= at + 2) {
      display::Point p = driver_.pointOf(c, at);
      t.box = {p.x - kPointMark / 2, p.y - kPointMark / 2, kPointMark, kPointMark};
      t.clip = driver_.stage().hitTarget(p);
      // The hit clip may be a part inside a button, so the search climbs to the nearest button
      // around it. Without one the hit clip stays.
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
    for (display::Clip* up = t.clip; up; up = up->parent())
      if (kNavigation.count(up->name())) t.navigation = true;
    return t;
  }

  // Turning to the next wall, or the next tap on a lock's wheels, needs less time to follow.
  bool quickInput(const Command& c) {
    if (c.name != "tap") return false;
    // previous_ is the command run just before this one, so a settle or wait between two taps
    // gives the second the full pause again.
    return previous_ == "tap" || targetOf(c, 0).navigation;
  }

  // Turns the coming command into an action of the step, or into one more tap of the open group.
  // Navigation gives no action but ends the group. The same goes for release, back and other
  // commands without a text; commands that just look leave the group open.
  void before(const Command& c) {
    if (c.name == "tap" || c.name == "press") {
      Target t = targetOf(c, 0);
      if (t.navigation) return closeGroup();
      if (c.name == "tap" && joins(t)) return extendGroup(t);
      closeGroup();
      if (c.name == "tap") return openGroup(c, t);
      return addAction(c, "Press and hold the marked place.", {Mark{t.box}}, "the place to press");
    }
    if (c.name == "move") {
      closeGroup();
      return addAction(c, "Slide your finger to the marked place.", {Mark{targetOf(c, 0).box}}, "where to slide to");
    }
    if (c.name == "drag" || c.name == "inspect") {
      closeGroup();
      int item = std::stoi(c.args[0]);
      display::Clip& slot = driver_.slotInView(c, item);  // scrolls the panel as the drag will
      // Taken while the item is surely in the panel, as a drag may use it up.
      itemPicture(item, &slot);
      // Compared in after() to tell a drag the room took from one it refused.
      dragProgress_ = progressOf(state());
      if (c.name == "inspect")
        addAction(c, "Tap " + itemName(item) + " in your panel to look at it closely.", {Mark{slot.bounds()}},
                  itemName(item) + " in your panel");
      else
        addAction(c, "Drag " + itemName(item) + " from your panel onto the marked place.",
                  {Mark{slot.bounds(), 1, true}, Mark{targetOf(c, 1).box}},
                  itemName(item) + " in your panel (dashed) and the place it goes");
      step_->actions.back().item = item;
      return usesFromActions();
    }
    if (!onlyLooks(c)) closeGroup();
  }

  // Built anew from the actions instead of added to, so that a refused drag takes its item out
  // again unless another action uses it. Each item is listed once, in the order of first use.
  void usesFromActions() {
    step_->uses.clear();
    for (auto& a : step_->actions)
      if (a.item && std::find(step_->uses.begin(), step_->uses.end(), a.item) == step_->uses.end())
        step_->uses.push_back(a.item);
  }

  void after(const Command& c) {
    // Done after each tap of the group, so the last one leaves the row as it finally stood.
    if (group_ && c.name == "tap") snapshotRow();
    json st = state();
    // A drag the room refuses (the item stays in the panel, nothing changes) is a wrong try, not a step.
    if (step_ && c.name == "drag" && !step_->actions.empty() && step_->actions.back().line == c.line &&
        inInventory(st, std::stoi(c.args[0])) && progressOf(st) == dragProgress_) {
      // Takes back what before() added for this drag. refused_ then tells run() to drop its frames
      // too.
      step_->actions.pop_back();
      usesFromActions();
      refused_ = true;
    }
    noteClues(st);
    std::vector<int> taken = takenItems(st);
    // taken_ lasts for the whole replay, so an item is listed as got in one step, the first in
    // which it shows as taken.
    for (int id : taken)
      if (!taken_.count(id)) {
        taken_.insert(id);
        if (step_) step_->gets.push_back(id);
        itemPicture(id, nullptr);
      }
    // The step is closed on the finish page itself. The hold must come before done_, which stops
    // the video.
    if (finished(st)) {
      if (step_) closeStep();
      hold(o_.endSeconds);
      done_ = true;
    }
  }

  // ---- actions ----
  void addAction(const Command& c, const std::string& text, std::vector<Mark> marks, const std::string& marked) {
    json st = state();
    Action a;
    a.line = c.line;
    a.text = text;
    Place here = placeNow(st);
    a.place = here.place;
    a.where = c.name == "inspect" ? "In your panel: " + itemName(std::stoi(c.args[0])) + "." : here.sentence;
    a.shot = shot();
    a.shot.marks = std::move(marks);
    a.shot.alt = capitalised(here.place) + ": marked, " + marked + ".";
    step_->actions.push_back(std::move(a));
  }

  // A clip the group has already marked joins again; otherwise it must share symbol and parent
  // with the first one. Clips without a symbol do not join by that second rule, as two nulls would
  // count as alike.
  bool joins(const Target& t) {
    if (!group_ || !t.clip) return false;
    if (group_->marks.count(t.path)) return true;
    return t.clip->symbol() && t.clip->symbol() == group_->symbol && t.clip->parent() &&
           t.clip->parent()->path() == group_->parent;
  }

  void openGroup(const Command& c, const Target& t) {
    // The text stays empty until closeGroup knows how the run of taps ended.
    addAction(c, "", {Mark{t.box}}, "the place to tap");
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
    // Keeps the order in `runs` and the sums in the marks: tapping A, A, B, A gives runs of A 2, B
    // 1, A 1, and marks with 3 for A and 1 for B. A new mark starts at 0 because its tap is
    // counted below with the others.
    if (group_->runs.back().first == t.path) ++group_->runs.back().second;
    else group_->runs.push_back({t.path, 1});
    auto it = group_->marks.find(t.path);
    if (it == group_->marks.end()) {
      group_->marks[t.path] = a.shot.marks.size();
      group_->names[t.path] = t.clip->name();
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
    std::vector<display::Clip*> row;
    for (auto& ch : clip->parent()->children())
      if (ch->symbol() == clip->symbol() && ch->shown()) row.push_back(ch.get());
    // A lock of one wheel is a row too: its wheels are d<i> or c<i>.
    static const std::regex wheel("[dc][0-9]+");
    // Two or more shown siblings of one symbol make a row. A single clip counts when its name says
    // it is a wheel, so any other lone button is not taken for a lock.
    if (row.size() < 2 && !(row.size() == 1 && std::regex_match(clip->name(), wheel))) return;
    display::Rect first = row.front()->bounds(), last = row.back()->bounds();
    // The row stands upright if its first and last clip are further apart in height than across.
    bool column = std::abs(last.y - first.y) > std::abs(last.x - first.x);
    // Sorted by where the clips stand, because the page counts them from the left or the top and
    // the order among the parent's children need not agree.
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

  // Writes the group's text by what was tapped: a lock's wheels, tiles in a row, one place, or
  // several places. Does nothing without a group, so it can be called wherever an action might
  // end.
  void closeGroup() {
    if (!group_) return;
    Group& g = *group_;
    Action& a = step_->actions[g.action];
    int total = 0;
    for (auto& r : g.runs) total += r.second;
    // The row counts only if each tapped clip has a place in it, since the texts below look the
    // places up.
    bool row = !g.row.empty() && std::all_of(g.runs.begin(), g.runs.end(), [&](auto& r) { return g.place.count(r.first); });
    static const std::regex wheelName("[dc][0-9]+");
    bool wheels = row && std::all_of(g.names.begin(), g.names.end(), [](auto& n) { return std::regex_match(n.second, wheelName); });
    std::string from = g.column ? "top" : "left";
    std::string base = "rows/" + twoDigits(step_->number) + "-" + std::to_string(g.action + 1);
    if (wheels) {
      // A lock: each wheel's symbol, whatever the player turned already; the taps only from its start.
      std::vector<int> taps(g.row.size(), 0);
      // For wheels the order does not matter, so the runs are summed per wheel: two taps on the
      // first, one on the third and one more on the first give 3, 0 and 1. Wheels nobody tapped
      // are named as well.
      for (auto& r : g.runs) taps[g.place[r.first]] += r.second;
      std::vector<std::string> parts;
      for (size_t i = 0; i < taps.size(); ++i) parts.push_back(ordinal(int(i)) + " " + (taps[i] ? times(taps[i]) : "not at all"));
      a.text = "Turn the wheels until each shows its symbol below, counting from the " + from +
               ". Each tap turns a wheel on by one symbol; on a lock nobody has turned yet that is: " + joined(parts) +
               " (the marks say the same).";
      write(pictures_.draw(g.row, 1.5), base + ".webp");
      a.row = base + ".webp";
      // Each wheel is drawn alone besides the whole row, so the page can list them one by one.
      for (size_t i = 0; i < g.row.size(); ++i) {
        std::string file = base + "-" + std::to_string(i + 1) + ".webp";
        write(pictures_.draw({g.row[i]}, 1.5), file);
        a.wheels.push_back(file);
      }
      a.column = g.column;
      for (auto& m : a.shot.marks) m.counted = true;
      a.shot.alt = capitalised(a.place) + ": the lock's wheels, each marked with its taps.";
    } else if (row) {
      // Tiles that swap: the order of the taps is the solution.
      std::vector<std::string> parts;
      // The runs are kept apart here and in order: with tiles that change places, the same taps in
      // another order end differently.
      for (auto& r : g.runs) parts.push_back(ordinal(g.place[r.first]) + " " + times(r.second));
      a.text = "Tap the marked ones, counting from the " + from + ", in this order from where they start: " + joined(parts) +
               ". They then show what the picture below shows.";
      write(pictures_.draw(g.row, 1.5), base + ".webp");
      a.row = base + ".webp";
      a.shot.alt = capitalised(a.place) + ": the tiles to tap, each marked with its taps.";
    } else if (g.runs.size() == 1) {
      const std::string& name = g.names[g.runs[0].first];
      game::Pickup pick = game::parsePickupName(name);
      int n = g.runs[0].second;
      // A pickup is known by its clip's name and counts with a single tap; more taps on the same
      // clip are described as plain tapping.
      if (pick.valid && n == 1) {
        a.text = "Take " + (pick.piece ? "a piece of " : std::string()) + itemName(pick.item) + ": tap it.";
        a.shot.alt = capitalised(a.place) + ": marked, " + itemName(pick.item) + " to take.";
      } else if (n == 1 && isZoomSpot(g.runs[0].first)) {
        a.text = "Tap the marked place to look closer.";
        a.shot.alt = capitalised(a.place) + ": marked, a place to look closer at.";
      } else
        a.text = "Tap the marked place" + (n > 1 ? " " + times(n) : std::string()) + ".";
    } else {
      a.text = "Tap the marked places, each as often as its mark says (" + std::to_string(total) + " taps).";
    }
    // Last, because g refers into the group.
    group_.reset();
  }

  // A zoom spot is m<k> on a view's clip Clip<n>.
  static bool isZoomSpot(const std::string& path) {
    // "level.Clip3.m2" is a zoom spot; "level.Clip3.mx" is not, as at least one digit and nothing
    // else must follow the m. A path without a dot has no parent and does not qualify.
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
  Shot shot() {
    Image im = drawn();
    Shot out;
    out.hash = im.hash();
    out.file = save(std::move(im));
    return out;
  }

  // A picture of the stage, once per picture however often it shows.
  std::string save(Image im) {
    uint64_t h = im.hash();
    // Mixed in before the lookup, so a picture that shows again counts again. As each step
    // multiplies after the xor, the order of the pictures matters too: a replay that shows the
    // same ones differently gets another fingerprint.
    fingerprint_ = (fingerprint_ ^ h) * 1099511628211ull;
    auto known = files_.find(h);
    if (known != files_.end()) return known->second;
    // The counter runs through the whole recording, so names stay unique even when steps share a
    // prefix.
    std::string file = "shots/" + twoDigits(step_ ? step_->number : 0) + "-" + std::to_string(++shots_) + ".webp";
    write(std::move(im), file);
    files_[h] = file;
    return file;
  }

  void itemPicture(int id, display::Clip* slot) {
    // A known picture is kept. An item found without one keeps its name, and the next call tries
    // again.
    if (w_.items.count(id) && !w_.items[id].picture.empty()) return;
    Item& item = w_.items[id];
    auto named = p_.itemNames.find(id);
    if (named != p_.itemNames.end()) item.name = named->second;
    if (!slot) {
      const display::ClipPtr& content = driver_.game().room.inventory.ContentClip;
      // Without a slot from the caller the item is looked for in the panel by its clip's name,
      // such as md28 for item 28.
      slot = content ? content->child("md" + std::to_string(id)) : nullptr;
    }
    if (!slot || !slot->symbol()) return;
    // The panel's own picture of the item, larger than in the panel.
    Image im = pictures_.draw({{slot->symbol(), slot->currentFrame(), {0, 0}, 1}}, 1.6);
    item.picture = "items/item" + std::to_string(id) + ".webp";
    write(im, item.picture);
  }

  // The page keeps the path relative to its own folder, while the writer gets the full one.
  void write(Image im, const std::string& file) { png_.write(std::move(im), (fs::path(o_.outDir) / file).string()); }

  // ---- video ----
  void onFrame() {
    if (done_ || !started_) return;
    // Translates stage time into video frames: a jump of 100 ms at 15 frames a second brings one
    // or two of them, a short one perhaps none. The small tolerance keeps a rounding error from
    // pushing a frame back to the next call.
    while (driver_.stage().now() + 1e-9 >= nextFrameAt_) {
      emit(current());
      nextFrameAt_ += frameMs_;
    }
  }
  Image current() {
    // Without a video nothing is drawn, but the empty pictures still go through emit and are
    // counted there, so the steps' times come out the same.
    if (!o_.video) return {};
    offscreen_.draw(driver_.stage());
    return Image::of(offscreen_.surface());
  }
  void emit(const Image& im) {
    // Frames of a refused try are neither counted nor written, frames of an undecided drag are
    // kept aside, and the rest count at once. So frames_ matches what the video has received.
    if (skipping_) return;
    if (holding_) return held_.push_back(im);
    ++frames_;
    if (o_.video) o_.video->frame(im);
  }
  void hold(double seconds) {
    if (done_ || !started_) return;
    Image im = current();
    // Repeats one picture while the stage stands still, so nextFrameAt_ need not move: 1.5 s at 15
    // frames a second are 22.5, rounded to 23 frames.
    for (int i = 0, n = int(std::lround(seconds * o_.fps)); i < n; ++i) emit(im);
  }

  const Playthrough& p_;
  RecordOptions o_;
  std::string saveDir_;
  std::ostringstream driverOut_;
  platform::headless::Driver driver_;
  platform::Offscreen offscreen_;
  platform::Offscreen large_;  // clues, drawn twice as large
  ClipPictures pictures_;
  PictureWriter png_;
  Walkthrough w_;
  std::unique_ptr<Step> step_;
  std::unique_ptr<Group> group_;
  json stepProgress_, dragProgress_;
  std::set<int> stepFlags_, lastFlags_, clueFlags_;
  // The flags a `return` step sets when a many-use item comes back to the panel: they follow the
  // order of play, not its progress (played in another order the item never comes back), so a
  // step never counts them as what it achieves.
  std::set<int> returnFlags_;
  void collectReturnFlags(const game::SceneTable& t) {
    std::function<void(const game::Row&)> row = [&](const game::Row& r) {
      // Return steps can sit inside the branches of other steps, so both branches are walked as
      // well.
      for (const game::Step& s : r) {
        if (s.is("return")) returnFlags_.insert(s.flag);
        row(s.then);
        row(s.otherwise);
      }
    };
    auto clip = [&](const game::ClipRows& c) {
      for (auto& [label, r] : c.labels) row(r);
    };
    for (auto& [k, spot] : t.spots) {
      clip(spot.inner);
      if (spot.thumb)
        for (auto& st : spot.thumb->states) row(st.then);
    }
    for (auto& [name, c] : t.props) clip(c);
    for (auto& [j, c] : t.pageRows) clip(c);
  }
  std::vector<std::optional<std::set<int>>> flagsAtClose_;  // per step; none once the room is left
  std::vector<LockRef> locks_;
  std::optional<PendingClue> pendingClue_;
  Image beforeInput_, openImage_;
  Place openWhere_;
  bool started_ = false;
  // holding_ keeps a drag's frames in held_, refused_ is the verdict of after() on it, and
  // skipping_ drops frames until the next input.
  bool holding_ = false, refused_ = false, skipping_ = false;
  std::vector<Image> held_;  // a drag's frames (empty pictures without a video)
  std::set<int> taken_;
  std::map<uint64_t, std::string> files_;
  int shots_ = 0;
  int lastLine_ = 0;
  std::string previous_;
  uint64_t fingerprint_ = 1469598103934665603ull;
  bool done_ = false;
  double frameMs_ = 1000.0 / 15, nextFrameAt_ = 0;
  long frames_ = 0;
};

// Uses a fresh Replay for each call, so no saves, flags or file names carry over from another
// level. What the script or a picture throws goes on to the caller, after the save folder has been
// removed.
Walkthrough record(const display::ArtLibrary& art, const game::SceneTables& scenes, const Playthrough& p,
                   const RecordOptions& options) {
  Replay replay(art, scenes, p, options);
  return replay.run();
}

}  // namespace walkthrough
