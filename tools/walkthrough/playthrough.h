#pragma once
// A level's playthrough script as the walkthrough reads it: the driver's commands, and in its
// comments the steps and the names of things.
//   # step: The dry lily        a step begins with the next command
//   # item 28: watering can     what the pages call item 28
//   # view 2: the potting wall  what they call view 2
#include <map>
#include <string>
#include <vector>

#include "platform/headless/script.h"

namespace walkthrough {

struct StepMark {
  int line = 0;  // the comment's line: the step holds the commands below it
  std::string title;
};

struct Playthrough {
  std::string file;
  std::vector<platform::headless::Command> commands;
  std::vector<StepMark> steps;  // in script order; empty: the steps are found while playing
  std::map<int, std::string> itemNames, viewNames;
};

// Throws platform::headless::ScriptError for a line the driver would refuse, or a step mark
// without a title.
Playthrough parsePlaythrough(const std::string& text, const std::string& file = "");

}  // namespace walkthrough
