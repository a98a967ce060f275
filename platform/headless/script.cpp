#include "platform/headless/script.h"

#include <map>
#include <sstream>

namespace platform::headless {

namespace {

// Command → how many arguments it takes (min, max).
const std::map<std::string, std::pair<int, int>>& arity() {
  static const std::map<std::string, std::pair<int, int>> a = {
      {"tap", {1, 2}},     {"press", {1, 2}},      {"move", {1, 2}},    {"release", {0, 0}},
      {"drag", {2, 3}},    {"inspect", {1, 1}},    {"wait", {1, 1}},    {"settle", {0, 0}},
      {"background", {0, 0}}, {"resume", {0, 0}}, {"back", {0, 0}},    {"network", {1, 1}},
      {"ads", {1, 1}},     {"relaunch", {0, 0}},   {"close", {0, 0}},   {"shot", {1, 1}},
      {"state", {0, 0}},   {"expect", {2, 99}},    {"expect-clip", {3, 99}}, {"echo", {0, 99}},
  };
  return a;
}

bool isNumber(const std::string& s) {
  if (s.empty()) return false;
  size_t i = s[0] == '-' ? 1 : 0;
  bool digit = false, dot = false;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9') digit = true;
    else if (s[i] == '.' && !dot) dot = true;
    else return false;
  }
  return digit;
}

}  // namespace

std::vector<Command> parseScript(const std::string& text) {
  std::vector<Command> out;
  std::istringstream in(text);
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    ++line;
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    Command c;
    c.line = line;
    if (!(words >> c.name)) continue;
    for (std::string w; words >> w;) c.args.push_back(w);
    auto it = arity().find(c.name);
    if (it == arity().end()) throw ScriptError(line, "unknown command '" + c.name + "'");
    int n = static_cast<int>(c.args.size());
    if (n < it->second.first || n > it->second.second)
      throw ScriptError(line, "'" + c.name + "' takes " +
                                  (it->second.first == it->second.second
                                       ? std::to_string(it->second.first)
                                       : std::to_string(it->second.first) + " to " + std::to_string(it->second.second)) +
                                  " argument(s), not " + std::to_string(n));
    auto needNumber = [&](size_t i, const char* what) {
      if (!isNumber(c.args[i])) throw ScriptError(line, "'" + c.name + "': " + what + " must be a number, not '" + c.args[i] + "'");
    };
    if (c.name == "wait") needNumber(0, "MS");
    if ((c.name == "tap" || c.name == "press" || c.name == "move") && n == 2) {
      needNumber(0, "X");
      needNumber(1, "Y");
    }
    if (c.name == "drag" || c.name == "inspect") needNumber(0, "ITEM");
    if (c.name == "drag" && n == 3) {
      needNumber(1, "X");
      needNumber(2, "Y");
    }
    if (c.name == "network" && c.args[0] != "on" && c.args[0] != "off")
      throw ScriptError(line, "'network' takes on or off");
    if (c.name == "ads" && c.args[0] != "fill" && c.args[0] != "empty")
      throw ScriptError(line, "'ads' takes fill or empty");
    out.push_back(std::move(c));
  }
  return out;
}

}  // namespace platform::headless
