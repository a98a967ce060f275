#include "platform/headless/script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>

namespace platform::headless {

namespace {

// Command → how many arguments it takes (min, max).
const std::map<std::string, std::pair<int, int>>& arity() {
  // Equal bounds mean an exact count. A name that is missing here is an unknown command, so a new
  // command needs an entry before a script can use it.
  static const std::map<std::string, std::pair<int, int>> a = {
      {"tap", {1, 2}},     {"press", {1, 2}},      {"move", {1, 2}},    {"release", {0, 0}},
      {"drag", {2, 3}},    {"inspect", {1, 1}},    {"wait", {1, 1}},    {"settle", {0, 0}},
      {"background", {0, 0}}, {"resume", {0, 0}}, {"back", {0, 0}},    {"network", {1, 1}},
      {"ads", {1, 1}},     {"relaunch", {0, 0}},   {"close", {0, 0}},   {"shot", {1, 1}},
      {"state", {0, 0}},   {"expect", {2, 99}},    {"expect-clip", {3, 99}}, {"echo", {0, 99}},
  };
  return a;
}

// Takes an optional leading minus, digits and at most one dot: "-3", ".5" and "5." pass. "-" and
// "." fail because no digit was seen, and "+5", "1e3" and "inf" fail on their first other
// character.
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

// A number written as isNumber() allows, within lo..hi.
bool numberIn(const std::string& s, double lo, double hi) {
  if (!isNumber(s)) return false;
  double v = 0;
  // The end must be the end of the word, so nothing after the number is dropped unnoticed. Digits
  // too many for a double set ec and are refused as well.
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(v) && v >= lo && v <= hi;
}

// Item ids are small whole numbers (a level has at most a few dozen).
constexpr int kMaxItem = 1000;
// A day of play on the virtual clock; a wait longer than that is a slip of the keyboard.
constexpr double kMaxWaitMs = 86'400'000;
// Taps land on the 800 × 480 stage; far outside it is nonsense.
constexpr double kMaxCoordinate = 100'000;

std::string withLine(int line, const std::string& message) { return "line " + std::to_string(line) + ": " + message; }

// Every byte of a message that a terminal might act on, escaped.
std::string escaped(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    // The byte is unsigned here, so those above 0x7f compare as large and not as negative. A
    // newline becomes \x0a, which keeps a message on one line.
    if (c < 0x20 || c >= 0x7f) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

// A word that went through printable() is already plain ASCII, so escaping the whole message again
// leaves it as it was.
ScriptError::ScriptError(int line, const std::string& message)
    : std::runtime_error(escaped(withLine(line, message))), line(line) {}

ScriptError::ScriptError(const std::string& message) : std::runtime_error(escaped(message)), line(0) {}

std::string printable(std::string_view text, size_t max) {
  // The cut comes before the escaping: max counts bytes of the script, and 60 control bytes still
  // come out as 240 characters and the dots.
  const bool cut = text.size() > max;
  return escaped(cut ? text.substr(0, max) : text) + (cut ? "..." : "");
}

// Opened without waiting: a named pipe that no one writes to would otherwise hold the run up for
// ever. A pipe with a writer is read to its end; one without gives nothing at once, and is refused.
std::string readScript(const std::string& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) throw ScriptError("cannot be read");
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) throw ScriptError("cannot be read");
  const bool pipe = S_ISFIFO(st.st_mode);
  std::string text;
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {  // a writer holds the pipe: wait for what it writes
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
      continue;
    }
    if (n < 0) throw ScriptError(std::string("cannot be read: ") + std::strerror(errno));
    if (n == 0) break;
    text.append(chunk, static_cast<size_t>(n));
    if (text.size() > kMaxScriptBytes)
      throw ScriptError("is longer than " + std::to_string(kMaxScriptBytes / 1024) + " KiB: not a script");
  }
  if (pipe && text.empty()) throw ScriptError("is a pipe that no program writes to: nothing to play");
  return text;
}

std::vector<Command> parseScript(const std::string& text) {
  std::vector<Command> out;
  std::istringstream in(text);
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    ++line;
    if (raw.size() > kMaxLineBytes)
      throw ScriptError(line, "longer than " + std::to_string(kMaxLineBytes) + " characters");
    // A comment starts with a word that starts with '#': an address's "#step-3" is no comment.
    for (size_t at = raw.find('#'); at != std::string::npos; at = raw.find('#', at + 1))
      if (at == 0 || raw[at - 1] == ' ' || raw[at - 1] == '\t') {
        raw.erase(at);
        break;
      }
    std::istringstream words(raw);
    Command c;
    c.line = line;
    if (!(words >> c.name)) continue;
    for (std::string w; words >> w;) c.args.push_back(w);
    auto it = arity().find(c.name);
    if (it == arity().end()) throw ScriptError(line, "unknown command '" + printable(c.name) + "'");
    int n = static_cast<int>(c.args.size());
    if (n < it->second.first || n > it->second.second)
      throw ScriptError(line, "'" + c.name + "' takes " +
                                  (it->second.first == it->second.second
                                       ? std::to_string(it->second.first)
                                       : std::to_string(it->second.first) + " to " + std::to_string(it->second.second)) +
                                  " argument(s), not " + std::to_string(n));
    auto needNumber = [&](size_t i, const char* what, double lo = -kMaxCoordinate, double hi = kMaxCoordinate) {
      if (!isNumber(c.args[i]))
        throw ScriptError(line, "'" + c.name + "': " + what + " must be a number, not '" + printable(c.args[i]) + "'");
      if (!numberIn(c.args[i], lo, hi)) {
        char range[64];
        std::snprintf(range, sizeof range, "from %.0f to %.0f", lo, hi);
        throw ScriptError(line, "'" + c.name + "': " + what + " must be a number " + range + ", not " +
                                    printable(c.args[i]));
      }
    };
    if (c.name == "wait") needNumber(0, "MS", 0, kMaxWaitMs);
    if ((c.name == "tap" || c.name == "press" || c.name == "move") && n == 2) {
      needNumber(0, "X");
      needNumber(1, "Y");
    }
    if (c.name == "drag" || c.name == "inspect") {
      needNumber(0, "ITEM", 1, kMaxItem);
      if (c.args[0].find('.') != std::string::npos)
        throw ScriptError(line, "'" + c.name + "': ITEM is a whole number, not " + printable(c.args[0]));
    }
    if (c.name == "drag" && n == 3) {
      needNumber(1, "X");
      needNumber(2, "Y");
    }
    if (c.name == "shot") {
      const std::filesystem::path file = c.args[0];
      const std::filesystem::path inside = file.lexically_normal();
      if (file.is_absolute() || inside.empty() || *inside.begin() == ".." || inside == ".")
        throw ScriptError(line, "'shot': FILE must lie inside the shots folder, not '" + printable(c.args[0]) + "'");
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
