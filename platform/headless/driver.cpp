/*
 * Plays script commands against a whole game wired to fake services, with the stage's clock moving
 * as frame() ticks it. run() feeds the commands one by one to step(), which finds clips and points
 * through resolve() and pointOf() and turns them into pointer calls, each followed by a frame.
 * launch() builds the stage, the ad screen and the game, and also restarts them in mid-script. A
 * lookup that fails throws ScriptError with the command's line; device_.exited stops the waiting
 * loops and then the script.
 */
#include "platform/headless/driver.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <ostream>

#include <nlohmann/json.hpp>

#include "display/stage.h"
#include "engine/room.h"
#include "platform/game_state.h"
#include "platform/offscreen.h"
#include "shell/game.h"
#include "shell/main_class.h"
#include "state/progress_record.h"

namespace platform::headless {

using display::Clip;
using display::Point;

namespace {
// Measured on the stage's clock, not in real time.
constexpr double kSettleLimitMs = 120000;
constexpr int kDragFrames = 6;
}  // namespace

Driver::Driver(const display::ArtLibrary& art, const game::SceneTables& scenes, Options options, std::ostream& out)
    : art_(art), scenes_(scenes), options_(std::move(options)), out_(out) {
  device_.arch = options_.arch;
  launch();
}

// The order matters: the ad screen lets go of the stage and the game, built on a reference to the
// stage, goes before it. Left to member order, adScreen_ would outlive the stage while still
// attached to it.
Driver::~Driver() {
  adScreen_.detach();
  game_.reset();
  stage_.reset();
}

// Replaces the stage and the game, so references to them or to their clips taken earlier are dead
// afterwards. The fakes are handed to services_ once, so they are emptied in place and not
// rebuilt.
void Driver::launch() {
  adScreen_.detach();
  game_.reset();
  stage_.reset();
  // The game that ended leaves no handlers behind on the device.
  device_.activate.clear();
  device_.deactivate.clear();
  device_.stageActivate.clear();
  device_.keyDown.clear();
  device_.invoke.clear();
  network_.change.clear();
  bannerAds_.reset();
  videoAds_.reset();
  push_.reset();
  rating_.reset();
  sound_.reset();
  bannerAds_.isSupported = videoAds_.isSupported = options_.ads;
  // run() tests this flag after each step; left set, it would end the script at the very command
  // that started the game again.
  device_.exited = false;
  held_ = false;
  stage_ = std::make_unique<display::Stage>(art_.fps());
  adScreen_.attach(*stage_, art_);
  game_ = std::make_unique<game::Game>(*stage_, art_, scenes_, services_, options_.saveDir);
  game_->start();
  stage_->run([&] { device_.invoke.emit(); });
}

void Driver::run(const std::vector<Command>& script) {
  for (size_t i = 0; i < script.size(); ++i) {
    step(script[i]);
    if (!device_.exited) continue;
    // The game ended the app: what is left of the script did not run, and a check among it
    // cannot count as passed.
    if (i + 1 == script.size()) return;
    const Command& last = script.back();
    if (script[i + 1].line == last.line)
      std::fprintf(stderr, "line %d: the app ended here; line %d was not run\n", script[i].line, last.line);
    else
      std::fprintf(stderr, "line %d: the app ended here; lines %d to %d were not run\n", script[i].line,
                   script[i + 1].line, last.line);
    // Goes in script order, so the error names the first check that was lost. With no check left
    // the run ends normally.
    for (size_t j = i + 1; j < script.size(); ++j)
      if (script[j].name == "expect" || script[j].name == "expect-clip")
        throw ScriptError(script[j].line, "'" + script[j].name + "' was not run: the app ended at line " +
                                              std::to_string(script[i].line));
    return;
  }
}

void Driver::frame() {
  stage_->tick();
  if (afterFrame) afterFrame();
}

void Driver::wait(double ms) {
  // Waits in whole frames: with frames of 40 ms, a wait of 100 runs three and ends at 120. The
  // slack of 1e-9 in the test keeps rounding in the clock from costing one frame more.
  double end = stage_->now() + ms;
  while (stage_->now() + 1e-9 < end && !device_.exited) frame();
}

// The pointer is moved first, so the press happens with the mouse already there. The frame at the
// end gives the game a tick with the button down, even in a tap.
void Driver::press(Point p) {
  stage_->pointerMove(p);
  stage_->pointerDown(p);
  held_ = true;
  frame();
}

// Goes in a straight line from the pointer's present place, which itself is not sent again. From x
// = 100 to 160 in 6 frames it sends 110, 120 and so on up to 160.
void Driver::moveTo(Point p, int frames) {
  Point from = stage_->mouse();
  for (int i = 1; i <= frames; ++i) {
    double k = double(i) / frames;
    stage_->pointerMove({from.x + (p.x - from.x) * k, from.y + (p.y - from.y) * k});
    frame();
  }
}

void Driver::release() {
  stage_->pointerUp(stage_->mouse());
  held_ = false;
  frame();
}

void Driver::settle(const Command& c) {
  // One frame always runs before the first look at busy(), so that what the last command set off
  // has a chance to begin.
  frame();
  double start = stage_->now();
  while (busy(*game_, adScreen_) && !device_.exited) {
    if (stage_->now() - start > kSettleLimitMs) throw ScriptError(c.line, "settle: still busy after 120 s of play");
    frame();
  }
}

// Walks the path segment by segment: "level.door.lock" is the current level's clip, its child
// door, then that one's child lock. "level" and "ad" are special only as the first word; any other
// first word is a child of the main clip. A trailing dot leaves an empty last segment, which is
// looked up like the rest. done collects the way so far for the error message.
Clip& Driver::resolve(const Command& c, const std::string& path) {
  game::MainClass& M = game_->main;
  Clip* at = M.MainMC.get();
  std::string done = "main";
  size_t start = 0;
  bool first = true;
  while (start <= path.size()) {
    size_t dot = path.find('.', start);
    std::string seg = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    Clip* next = nullptr;
    if (first && seg == "level") {
      next = M.currentLevelClip.get();
      if (!next) throw ScriptError(c.line, "no level is loaded, so '" + printable(path) + "' does not resolve");
    } else if (first && seg == "ad") {
      next = adScreen_.fullScreen();
      if (!next)
        throw ScriptError(c.line, "no advertisement covers the screen, so '" + printable(path) + "' does not resolve");
    } else {
      next = at->child(seg);
      if (!next)
        throw ScriptError(c.line, "'" + printable(path) + "': no clip '" + printable(seg) + "' in " + printable(done));
    }
    at = next;
    done += "." + seg;
    first = false;
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  if (!at->shown()) {
    std::string hidden;
    // Each hidden clip on the way up overwrites the last, so the message names the outermost one
    // below the main clip. It stays empty if none is hidden itself.
    for (Clip* p = at; p && p != M.MainMC.get(); p = p->parent())
      if (!p->visible()) hidden = p->name();
    throw ScriptError(c.line, "'" + printable(path) + "' is not shown" +
                                  (hidden.empty() ? "" : " ('" + hidden + "' is hidden)"));
  }
  return *at;
}

Point Driver::pointOf(const Command& c, size_t at) {
  // Two words from `at` on are coordinates, one is a path: "drag 5 300 200" with at = 1 gives the
  // point (300, 200), "drag 5 level.door" a clip's centre. parseScript() has checked the numbers,
  // so std::stod does not fail on them.
  if (c.args.size() >= at + 2) return {std::stod(c.args[at]), std::stod(c.args[at + 1])};
  Clip& clip = resolve(c, c.args[at]);
  display::Rect b = clip.bounds();
  if (b.empty()) throw ScriptError(c.line, "'" + printable(c.args[at]) + "' has nothing on screen to tap");
  return b.centre();
}

Clip& Driver::slotInView(const Command& c, int item) {
  game::Room& room = game_->room;
  const display::ClipPtr& content = room.inventory.ContentClip;
  // After Home the panel's content is gone, though the engine still names it.
  if (!content || !content->parent() || !content->mask() || !content->shown() || !room.ClassRef)
    throw ScriptError(c.line, "no level's inventory panel is shown");
  Clip* slot = content->child("md" + std::to_string(item));
  if (!slot) throw ScriptError(c.line, "the panel has no slot md" + std::to_string(item));
  auto& inv = room.ClassRef->array;
  if (std::find(inv.begin(), inv.end(), item) == inv.end())
    throw ScriptError(c.line, "item " + std::to_string(item) + " is not in the inventory");
  // Scroll as a person would, one page at a time, until the slot shows in the window.
  for (int tries = 0; tries < 10; ++tries) {
    // The window and the slot are measured afresh in each round, since the last tap may have moved
    // the content.
    display::Rect window = content->parent()->globalMatrix().mapRect(*content->mask());
    Point p = slot->bounds().centre();
    if (window.contains(p)) return *slot;
    // A slot below the window needs the content moved up, hence Up_Arr. The commands carry the
    // script's own line, so an error in them points there.
    Command tap{c.line, "tap", {p.y > window.bottom() ? "pannals.Up_Arr" : "pannals.Down_Arr"}};
    step(tap);
    // Lets the scrolling come to rest before the slot is measured again.
    step(Command{c.line, "settle", {}});
  }
  throw ScriptError(c.line, "item " + std::to_string(item) + " cannot be scrolled into view");
}

// A shot lands below the shots folder (the working folder without --shots), which it may fill
// with folders of its own, and never outside it, also not through a link.
std::filesystem::path Driver::shotFile(const Command& c) {
  namespace fs = std::filesystem;
  std::error_code ignored, baseError, fileError;
  const fs::path base = options_.shotsDir.empty() ? fs::current_path(ignored) : fs::path(options_.shotsDir);
  fs::create_directories(base, ignored);
  const fs::path file = base / c.args[0];
  const fs::path realBase = fs::weakly_canonical(base, baseError);
  const fs::path real = fs::weakly_canonical(file, fileError);
  // Compares whole path components, so /a/shots2 does not pass for a place inside /a/shots. The
  // base must match to its end and the file must have something left after it, or it is the folder
  // itself.
  const auto [end, at] = std::mismatch(realBase.begin(), realBase.end(), real.begin(), real.end());
  if (baseError || fileError || end != realBase.end() || at == real.end())
    throw ScriptError(c.line, "shot: " + printable(c.args[0]) + " lies outside " + base.string());
  // Made only after the check, so a refused path leaves no folders behind.
  fs::create_directories(file.parent_path(), ignored);
  return file;
}

// Relies on parseScript() for known names and the right number of arguments: c.args is indexed
// without a check, and an unknown name does nothing.
void Driver::step(const Command& c) {
  const std::string& n = c.name;
  if (n == "tap") {
    Point p = pointOf(c, 0);
    press(p);
    release();
  } else if (n == "press") {
    press(pointOf(c, 0));
  } else if (n == "move") {
    moveTo(pointOf(c, 0), 1);
  } else if (n == "release") {
    release();
  } else if (n == "drag") {
    Clip& slot = slotInView(c, std::stoi(c.args[0]));
    // Looked up after slotInView(), which may scroll and run frames, so the target is taken where
    // it stands when the drag begins.
    Point target = pointOf(c, 1);  // PATH or X Y
    press(slot.bounds().centre());
    moveTo(target, kDragFrames);
    release();
  } else if (n == "inspect") {
    Clip& slot = slotInView(c, std::stoi(c.args[0]));
    Point p = slot.bounds().centre();
    press(p);
    release();
  } else if (n == "wait") {
    wait(std::stod(c.args[0]));
  } else if (n == "settle") {
    settle(c);
  } else if (n == "background") {
    stage_->run([&] { device_.deactivate.emit(); });
  } else if (n == "resume") {
    stage_->run([&] {
      device_.activate.emit();
      device_.stageActivate.emit();
    });
  } else if (n == "back") {
    stage_->run([&] { device_.keyDown.emit(Key::Back); });
    // A phone's own back action sends the app to the background.
    if (device_.architecture() == "ARM") stage_->run([&] { device_.deactivate.emit(); });
  } else if (n == "network") {
    stage_->run([&] { c.args[0] == "on" ? network_.allUp() : network_.allDown(); });
  } else if (n == "ads") {
    bannerAds_.fill = videoAds_.fill = c.args[0] == "fill";
  } else if (n == "relaunch") {
    launch();
  } else if (n == "close") {
    // The game is told to quit before it is replaced; relaunch drops it without that call.
    game_->quit();
    launch();
  } else if (n == "shot") {
    const std::filesystem::path file = shotFile(c);
    // Made at the first shot, so a script without shots needs none. It depends on the art and not
    // on the stage, and launch() leaves it in place.
    if (!offscreen_) offscreen_ = std::make_unique<Offscreen>(art_);
    std::string error;
    if (!offscreen_->shot(*stage_, file.string(), error)) throw ScriptError(c.line, error);
  } else if (n == "state") {
    out_ << stateLine(true) << std::endl;
  } else if (n == "expect") {
    expectState(c);
  } else if (n == "expect-clip") {
    expectClip(c);
  } else if (n == "echo") {
    std::string text;
    for (auto& a : c.args) text += (text.empty() ? "" : " ") + a;
    out_ << text << std::endl;
  }
}

}  // namespace platform::headless
