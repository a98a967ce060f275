// The driver's `state` line and its expectations.
#include <charconv>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "clock/timer_class.h"
#include "display/stage.h"
#include "engine/room.h"
#include "platform/game_state.h"
#include "platform/headless/driver.h"
#include "shell/game.h"
#include "shell/main_class.h"
#include "state/progress_record.h"

namespace platform::headless {

using nlohmann::json;

namespace {


// JSON for a message; text that is not UTF-8 (a script's stray bytes) is shown, not refused.
std::string shown(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

}  // namespace

// Adds to the game's own state what the driver knows: opened addresses, advertisements and sounds.
// expectState and expectClip parse this same line again, so a script checks just what the line
// would show.
std::string Driver::stateLine(bool startSoundsAfresh) {
  json j = gameState(*game_);
  j["urls"] = browser_.urls();
  j["ads"] = {{"banner", adScreen_.bannerShown()},
              {"interstitials", adScreen_.shownCount(AdScreen::Kind::Interstitial)},
              {"videos", adScreen_.shownCount(AdScreen::Kind::Video)}};
  // The flag picks which of two sound queries answers; expectations call this without an argument,
  // so checking goes by the declared default.
  j["sounds"] = {{"played", startSoundsAfresh ? sound_.playedSinceLast() : sound_.sinceLast()}, {"loop", sound_.looping}};
  return j.dump();
}

// Walks a dotted path through the state, one segment a round. For "ads.banner" the first round
// finds the dot at 3 and steps into "ads"; the next starts at 4, finds no dot, steps into "banner"
// and ends the loop.
void Driver::expectState(const Command& c) {
  json state = json::parse(stateLine());
  json* at = &state;
  std::string key = c.args[0];
  size_t start = 0;
  while (true) {
    size_t dot = key.find('.', start);
    std::string seg = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    // Digits count as an index only inside an array; in an object the same segment is looked up as
    // a key.
    if (at->is_array() && !seg.empty() && std::isdigit(static_cast<unsigned char>(seg[0]))) {
      size_t i = 0;
      // The whole segment must be a number that fits: "2x" stops before its end and is refused, as
      // is an index equal to the array's size.
      const auto [end, ec] = std::from_chars(seg.data(), seg.data() + seg.size(), i);
      if (ec != std::errc() || end != seg.data() + seg.size() || i >= at->size())
        throw ScriptError(c.line, "expect: '" + printable(key) + "' is past the end");
      at = &(*at)[i];
    } else {
      if (!at->is_object() || !at->contains(seg))
        throw ScriptError(c.line, "expect: the state has no '" + printable(key) + "'");
      at = &(*at)[seg];
    }
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  // The remaining words are joined by single spaces and read as JSON, so 12 is a number and true a
  // boolean. With no words the text stays empty, which is not JSON, and so the empty string is
  // expected.
  std::string text;
  for (size_t i = 1; i < c.args.size(); ++i) text += (i > 1 ? " " : "") + c.args[i];
  json want = json::parse(text, nullptr, false);
  if (want.is_discarded()) want = text;  // a bare word is a text
  if (*at != want)
    throw ScriptError(c.line, "expected " + printable(key) + " = " + printable(shown(want)) + ", but it is " + shown(*at));
}

// Arguments are the clip, the property and the expected words; every comparison below is between
// texts, not JSON values.
void Driver::expectClip(const Command& c) {
  std::string what = c.args[1];
  std::string text;
  for (size_t i = 2; i < c.args.size(); ++i) text += (i > 2 ? " " : "") + c.args[i];
  // {key} stands for that key of the state line: expect-clip FinPage.total_txt text {score}
  if (text.size() > 2 && text.front() == '{' && text.back() == '}') {
    json state = json::parse(stateLine());
    // The key is taken whole, without the dotted paths of expectState, so it must be at the top
    // level.
    std::string key = text.substr(1, text.size() - 2);
    if (!state.contains(key)) throw ScriptError(c.line, "expect-clip: the state has no '" + printable(key) + "'");
    // A string is taken without its JSON quotes, since the clip's text has none.
    text = state[key].is_string() ? state[key].get<std::string>() : shown(state[key]);
  }
  // A boolean property compares with true or false only: any other word would pass or fail by
  // accident ("shown yes" passed for every hidden clip).
  if ((what == "shown" || what == "clickable") && text != "true" && text != "false")
    throw ScriptError(c.line, "expect-clip: " + what + " is true or false, not " + printable(text));
  if (what == "shown") {
    bool want = text == "true";
    bool is = true;
    // Here a clip that cannot be resolved is an answer, not an error, so this case stands before
    // the general resolve below, whose ScriptError ends the command.
    try {
      resolve(c, c.args[0]);
    } catch (const ScriptError&) {
      is = false;
    }
    if (is != want) throw ScriptError(c.line, "expected " + printable(c.args[0]) + " shown = " + printable(text));
    return;
  }
  display::Clip& clip = resolve(c, c.args[0]);
  std::string is;
  if (what == "frame") is = std::to_string(clip.currentFrame());
  else if (what == "label") is = clip.currentLabel();
  else if (what == "text") is = clip.text();
  else if (what == "x" || what == "y" || what == "rotation") {
    double v = what == "x" ? clip.x() : what == "y" ? clip.y() : clip.rotation();
    char buf[32];
    // Rounded to hundredths, then printed without trailing zeros: 12.346 becomes "12.35" and 40.0
    // becomes "40".
    std::snprintf(buf, sizeof buf, "%g", std::round(v * 100) / 100);
    is = buf;
  } else if (what == "clickable") is = clip.buttonMode && clip.hasListeners(display::EventType::Click) ? "true" : "false";
  else
    throw ScriptError(c.line, "expect-clip: '" + printable(what) + "' is not frame, label, text, x, y, rotation, shown or clickable");
  if (is != text)
    throw ScriptError(c.line, "expected " + printable(c.args[0]) + " " + what + " = " + printable(text) + ", but it is " +
                                  printable(is));
}

}  // namespace platform::headless
