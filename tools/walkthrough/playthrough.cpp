/*
 * Reads a script twice: the driver's parser takes the commands, then a pass over the lines picks
 * step titles and names out of the comments. Line numbers count from 1, so steps can be matched to
 * commands.
 */
#include "tools/walkthrough/playthrough.h"

#include <regex>
#include <sstream>

namespace walkthrough {

namespace {

std::string trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

}  // namespace

Playthrough parsePlaythrough(const std::string& text, const std::string& file) {
  Playthrough p;
  p.file = file;
  // Runs first, so a line the driver refuses throws before any comment is read.
  p.commands = platform::headless::parseScript(text);
  static const std::regex step(R"(^\s*#\s*step\s*:(.*)$)");
  static const std::regex name(R"(^\s*#\s*(item|view)\s+(\d+)\s*:(.*)$)");
  std::istringstream in(text);
  std::string raw;
  int line = 0;
  std::smatch m;
  while (std::getline(in, raw)) {
    ++line;
    if (std::regex_match(raw, m, step)) {
      std::string title = trimmed(m[1]);
      if (title.empty()) throw platform::headless::ScriptError(line, "a step needs a title: # step: TITLE");
      p.steps.push_back({line, title});
    } else if (std::regex_match(raw, m, name)) {
      std::string value = trimmed(m[3]);
      // An empty name is skipped without an error; a repeated id keeps the last name.
      if (value.empty()) continue;
      (m[1] == "item" ? p.itemNames : p.viewNames)[std::stoi(m[2])] = value;
    }
  }
  return p;
}

}  // namespace walkthrough
