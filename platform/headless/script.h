#pragma once
// The headless driver's script: one command a line, '#' starts a comment.
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::headless {

struct Command {
  int line = 0;
  std::string name;
  std::vector<std::string> args;
};

// A script error: the driver exits with 2 and "line N: message".
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& message)
      : std::runtime_error("line " + std::to_string(line) + ": " + message), line(line) {}
  int line;
};

// Parses and checks every line before anything runs; throws ScriptError.
std::vector<Command> parseScript(const std::string& text);

}  // namespace platform::headless
