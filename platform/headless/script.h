#pragma once
// The headless driver's script: one command a line, '#' starts a comment.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "device/services.h"

namespace platform::headless {

struct Command {
  int line = 0;
  std::string name;
  std::vector<std::string> args;
};

// A script is small; anything near these limits is not a script.
inline constexpr size_t kMaxScriptBytes = 1 << 20;
inline constexpr size_t kMaxLineBytes = 4096;

// A script error: the driver exits with 2 and "line N: message" (or the message alone for the
// script as a whole). What the message quotes of the script is shown escaped.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& message);
  explicit ScriptError(const std::string& message);
  int line;
};

// Script text as a message may quote it: control characters and bytes outside ASCII escaped
// (\x1b), and long words cut short.
std::string printable(std::string_view text, size_t max = 60);

// The script file's text, at most kMaxScriptBytes; throws ScriptError.
std::string readScript(const std::string& file);

// The keyboard's key that `key NAME` presses (left, right, escape, backspace, enter).
std::optional<platform::Key> keyNamed(const std::string& name);

// Parses and checks every line before anything runs; throws ScriptError.
std::vector<Command> parseScript(const std::string& text);

}  // namespace platform::headless
