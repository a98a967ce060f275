#pragma once
// What one level's walkthrough holds, as the replay of its playthrough found it. File names are
// relative to the level's folder of pages.
#include <map>
#include <string>
#include <vector>

#include "display/geometry.h"

namespace walkthrough {

// A place marked on a screenshot, in stage coordinates (800 × 480).
struct Mark {
  display::Rect box;
  int taps = 1;         // shown as "×N" when more than one
  bool from = false;    // where a drag starts (an item in the panel)
};

struct Shot {
  std::string file;
  std::vector<Mark> marks;
};

struct Action {
  int line = 0;                // of the script: the command it shows
  std::string text;
  Shot shot;                   // the state just before that command, with what it touches marked
  std::string row;             // a row of wheels or tiles as it was left, when the action sets one
};

struct Step {
  int number = 0;
  std::string title;           // "" when the script marks no steps
  int line = 0;                // of the step's first command
  std::string where;           // the sentence of the first hint
  Shot whereShot;
  std::vector<int> uses;       // items from the panel, in the order of use
  bool rowOnly = false;        // the step only sets a row (a lock): its answer lies in the room
  std::vector<Action> actions;
  Shot after;
  int afterLine = 0;           // taken right after this line of the script ran
  std::string afterState;      // the driver's state line then
  std::vector<int> gets;       // items taken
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
