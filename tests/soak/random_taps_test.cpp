// A clumsy player for a few thousand moves: taps on whatever can be tapped and anywhere else,
// drags, waits, the app sent away and back, closed and killed, the network lost. The seed is
// fixed, so a failure plays again the same way. Nothing may throw but the driver's own script
// errors for moves that make no sense at that moment, and every store the game writes must
// read back.
#include <gtest/gtest.h>

#include <set>

#include <cstdlib>
#include <random>

#include "display/stage.h"
#include "platform/headless/script.h"
#include "support/played_game.h"
#include "tests/state/log_capture.h"

using nlohmann::json;
using platform::headless::Command;
using platform::headless::ScriptError;
using testing_support::PlayedGame;

namespace {

// SOAK_SEED and SOAK_MOVES play another game, or a longer one, by hand.
unsigned seed() { return getenv("SOAK_SEED") ? static_cast<unsigned>(std::atoi(getenv("SOAK_SEED"))) : 14; }
int moves() { return getenv("SOAK_MOVES") ? std::atoi(getenv("SOAK_MOVES")) : 5000; }

// Everything on the stage that reacts to a tap or a press now.
void tappable(display::Clip& c, std::vector<display::Clip*>& out) {
  if (!c.visible() || !c.mouseEnabled) return;
  if (c.hasListeners(display::EventType::Click) || c.hasListeners(display::EventType::Press)) out.push_back(&c);
  if (!c.mouseChildren) return;
  for (const auto& child : c.children()) tappable(*child, out);
}

class Clumsy {
 public:
  Clumsy(PlayedGame& g, unsigned seed) : g_(g), random_(seed) {}

  // One move; false when the driver refused it as a script error.
  bool move(int line) {
    // Back on the carousel, the player often heads for level one, the room with the most in it.
    const json s = g_.state();
    if (s["screen"] == "a4" && s["level"] == 0 && !s["locked"].get<bool>() && pick(3) == 0) {
      for (const char* path : {"LevelSelectMc.RArr", "LevelSelectMc.RArr", "LevelSelectMc.RArr", "LevelSelectMc.l1"})
        if (!step({line, "tap", {path}})) return false;
      if (!step({line, "settle", {}})) return false;
      return step({line, "tap", {pick(2) ? "SelectionMc.play_btn" : "SelectionMc.loadbtn"}});
    }
    return step(next(line));
  }

  int refused() const { return refused_; }
  std::string trail() const {
    std::string t;
    for (const auto& s : trail_) t += "  " + s + "\n";
    return t;
  }

 private:
  bool step(const Command& c) {
    trail_.push_back(c.name + (c.args.empty() ? "" : " " + join(c.args)));
    if (trail_.size() > 12) trail_.erase(trail_.begin());
    try {
      g_.driver().step(c);
    } catch (const ScriptError&) {
      ++refused_;
      return false;
    }
    if (g_.driver().device().exited) g_.driver().step(Command{c.line, "relaunch", {}});  // the player starts it again
    return true;
  }

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  static std::string join(const std::vector<std::string>& a) {
    std::string s;
    for (const auto& w : a) s += (s.empty() ? "" : " ") + w;
    return s;
  }
  std::vector<std::string> anywhere() { return {std::to_string(pick(800)), std::to_string(pick(480))}; }
  int itemInHand() {
    const json inv = g_.state()["inventory"];
    return inv.is_array() && !inv.empty() ? inv[static_cast<size_t>(pick(static_cast<int>(inv.size())))].get<int>() : 0;
  }

  // Mostly aimed taps and a settle now and then, as a person plays; the rest is what a clumsy
  // person or the device does. Per thousand moves.
  Command next(int line) {
    const int r = pick(1000);
    if (r < 560) {  // what a player aims at: in a room mostly the room itself
      std::vector<display::Clip*> on;
      const display::ClipPtr& room = g_.main().currentLevelClip;
      if (room && room->shown() && pick(5) != 0) tappable(*room, on);
      if (on.empty()) tappable(g_.driver().stage().root(), on);
      if (!on.empty()) {
        const display::Rect b = on[static_cast<size_t>(pick(static_cast<int>(on.size())))]->bounds();
        if (!b.empty()) {
          const display::Point p = b.centre();
          return {line, "tap", {std::to_string(p.x), std::to_string(p.y)}};
        }
      }
      return {line, "tap", anywhere()};
    }
    if (r < 660) return {line, "tap", anywhere()};
    if (r < 720) {
      if (int item = itemInHand()) {
        std::vector<std::string> to = anywhere();
        return {line, "drag", {std::to_string(item), to[0], to[1]}};
      }
      return {line, "settle", {}};
    }
    if (r < 750) {
      if (int item = itemInHand()) return {line, "inspect", {std::to_string(item)}};
      return {line, "settle", {}};
    }
    if (r < 830) return {line, "wait", {std::to_string(50 + pick(1500))}};
    if (r < 920) return {line, "settle", {}};
    if (r < 940) return {line, pick(2) ? "background" : "resume", {}};
    if (r < 945) return {line, "back", {}};
    if (r < 955) return {line, "network", {pick(3) ? "on" : "off"}};
    if (r < 960) return {line, "ads", {pick(2) ? "fill" : "empty"}};
    if (r < 963) return {line, "close", {}};
    if (r < 966) return {line, "relaunch", {}};
    if (r < 980) return {line, "press", anywhere()};
    if (r < 995) return {line, "move", anywhere()};
    return {line, "release", {}};
  }

  PlayedGame& g_;
  std::mt19937 random_;
  int refused_ = 0;
  std::vector<std::string> trail_;
};

// What no sequence of taps may lead to, in a state line: empty when there is none of it.
std::string inconsistency(const nlohmann::json& s) {
  const double time = s["time"].get<double>();
  if (time < 0 || time > 480) return "the time to the break is " + s["time"].dump();
  if (s["score"].get<int>() < 0 || s["score"].get<int>() % 7 != 0) return "the score is " + s["score"].dump();
  if (!s["inventory"].is_array()) return "";  // no level is loaded
  std::set<int> seen;
  for (const auto& item : s["inventory"]) {
    const int n = item.get<int>();
    if (!seen.insert(n).second) return "item " + std::to_string(n) + " is in the panel twice";
    if (n < 1 || n > static_cast<int>(s["taken"].size()) || s["taken"][n - 1] != 1)
      return "item " + std::to_string(n) + " is in the panel but not taken";
  }
  return "";
}

}  // namespace

TEST(Soak, AClumsyPlayerBreaksNothing) {
  state_testing::LogCapture log;
  PlayedGame g("ARM");
  g.play("ads fill\n");
  Clumsy player(g, seed());
  const int kMoves = moves();
  for (int line = 1; line <= kMoves; ++line) {
    try {
      player.move(line);
    } catch (const std::exception& e) {
      FAIL() << "move " << line << ": " << e.what() << "\nthe last moves:\n" << player.trail();
    }
    for (const auto& l : log.saveLines())
      ASSERT_TRUE(l.find("cannot be used") == std::string::npos && l.find("not a usable") == std::string::npos)
          << "move " << line << ": " << l << "\n" << player.trail();
    if (line % 100 == 0) {
      const std::string wrong = inconsistency(g.state());
      ASSERT_EQ(wrong, "") << "move " << line << "\n" << player.trail();
    }
  }
  // Most moves made sense; the game is still there and answers.
  EXPECT_LT(player.refused(), kMoves / 4);
  g.play("relaunch\nsettle\ntap play_btn\nsettle\ntap next_btns\nsettle\nexpect screen a4\n");
}
