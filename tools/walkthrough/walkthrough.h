#pragma once
// What one level's walkthrough holds, as the replay of its playthrough found it. File names are
// relative to the level's folder of pages.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "display/geometry.h"

namespace walkthrough {

// A place marked on a screenshot, in stage coordinates (800 × 480).
struct Mark {
  display::Rect box;
  int taps = 1;         // shown as "×N" when more than one
  bool from = false;    // where a drag starts (an item in the panel)
  bool counted = false; // a lock's wheel: its count shows, ×1 too
};

struct Shot {
  std::string file;
  std::vector<Mark> marks;
  std::string alt;      // what the picture shows and what is marked, for a reader who cannot see it
  uint64_t hash = 0;    // of the exact picture, before the file's lossy compression
};

// A lock's or a puzzle's clue, as the step that shows it found it.
struct Clue {
  std::vector<int> flags;  // the clue flags it sets
  std::string picture;     // the clue, close up and large enough to read ("" when none was drawn)
  std::string where;       // "in a close-up on the seed wall (view 4)"
  Mark box;                // where it is on the step's picture
};

// A lock that opens only once its clue has been seen: the clue's step and the wheels to set.
struct LockHint {
  int clueStep = 0;                   // 0: the lock needs no clue
  std::vector<std::string> wheels;    // each wheel's picture as it must stand, from the left (or top)
  bool column = false;
};

struct Action {
  int line = 0;                // of the script: the command it shows
  std::string text;
  Shot shot;                   // the state just before that command, with what it touches marked
  std::string row;             // a row of wheels or tiles as it was left, when the action sets one
  std::vector<std::string> wheels;  // with a row: each wheel's own picture, in the row's order
  bool column = false;              // the row stands top to bottom
  std::string place, where;         // where it happens, as the step's heading and first hint say it
  int item = 0;                     // the item it drags or looks at
};

struct Step {
  int number = 0;
  std::string title;           // "" when the script marks no steps
  int line = 0;                // of the step's first command
  std::string place;           // where it happens, for its heading ("the gear gallery", "your panel")
  std::string where;           // the sentence of the first hint
  Shot whereShot;
  std::vector<int> uses;       // items from the panel, in the order of use
  bool rowOnly = false;        // the step only sets a row (a lock): its answer lies in the room
  std::vector<Action> actions;
  Shot after;
  int afterLine = 0;           // taken right after this line of the script ran
  std::string afterState;      // the driver's state line then
  std::vector<int> gets;       // items taken
  std::vector<int> sets;       // step flags it sets that stay set: with `gets`, what the step achieves
  bool look = false;           // nothing to do but look at what the room shows (a clue)
  std::optional<Clue> clue;    // the clue it shows
  std::optional<LockHint> lock;  // the step opens a lock with a clue
  double videoAt = 0;          // seconds into the video where the step begins
};

struct Item {
  std::string name;     // "" when the script names none
  std::string picture;  // file
};

struct Walkthrough {
  int level = 0;
  std::string room;
  std::vector<Step> steps;
  std::map<int, Item> items;
  std::map<int, std::string> views;
  double videoSeconds = 0;
  std::string fingerprint;  // of every screenshot: a video made from the same replay matches it
  std::vector<std::string> notes;  // for the developer (steps found without marks, …)
};

}  // namespace walkthrough
