/*
 * Turns a level's JSON tables into a checked LevelData, or throws std::invalid_argument at the
 * first entry that does not fit. Small readers each take one kind of value and put the place they
 * were reading into the message. The order in parse matters because later checks lean on earlier
 * results: zoomSpots bounds startClosed and the number of rule rows, total bounds the stackable
 * item, and stackPieces bounds the piece flags in the rules.
 */
#include "state/level_data.h"

#include <stdexcept>

#include "state/one_based.h"

namespace state {

namespace {

using nlohmann::json;

[[noreturn]] void fail(const std::string& where, const std::string& what) { throw std::invalid_argument(where + ": " + what); }

// Entries of the record's lists (spots, items, sockets) are small.
constexpr int kMaxEntry = 100000;

int count(const json& j, const char* key, int least, int most, const std::string& where) {
  // The key is looked up before it is indexed, since operator[] on a const json must not be given
  // a missing key. A missing key and an unfit value, such as 2.5 or true, end in the same message.
  const auto v = j.contains(key) ? intFromJson(j[key], least, most) : std::nullopt;
  if (!v)
    fail(where, std::string("\"") + key + "\" must be a whole number from " + std::to_string(least) + " to " +
                    std::to_string(most));
  return *v;
}

std::vector<int> numbers(const json& j, const char* key, const std::string& where) {
  std::vector<int> out;
  // A missing key gives an empty list, not an error, so a level without sockets or closed spots
  // may omit those lists.
  if (!j.contains(key)) return out;
  if (!j[key].is_array()) fail(where, std::string("\"") + key + "\" must be a list of numbers");
  for (auto& v : j[key]) {
    const auto n = intFromJson(v, 0, kMaxEntry);
    if (!n) fail(where, std::string("\"") + key + "\" must be a list of whole numbers from 0 to " + std::to_string(kMaxEntry));
    out.push_back(*n);
  }
  return out;
}

// "H8" step 8, "T1" item 1 taken, "P4" piece 4 of the stackable item taken.
FlagRef flag(const json& j, const std::string& where) {
  std::string s = j.is_string() ? j.get<std::string>() : "";
  FlagRef::Of of;
  if (s.size() >= 2 && s[0] == 'H') of = FlagRef::Of::Step;
  else if (s.size() >= 2 && s[0] == 'T') of = FlagRef::Of::Taken;
  else if (s.size() >= 2 && s[0] == 'P') of = FlagRef::Of::Piece;
  else fail(where, "'" + s + "' is not a flag (H<step>, T<item> or P<piece>)");
  size_t used = 0;
  int index = 0;
  try {
    index = std::stoi(s.substr(1), &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // stoi stops quietly at the first character it cannot read, so the number of characters used has
  // to match: "H8x" uses 1 of 2 and is refused. After an exception used is 0, which cannot match
  // because at least one character follows the letter.
  if (used != s.size() - 1 || index < 1) fail(where, "'" + s + "' is not a flag (H<step>, T<item> or P<piece>)");
  return {of, index};
}

}  // namespace

LevelData LevelData::parse(int number, const json& r, const json& stack, const std::string& where0) {
  std::string where = where0 + ", record";
  if (!r.is_object()) fail(where, "must be an object");
  LevelData d;
  d.number = number;
  if (!r.contains("class") || !r["class"].is_string()) fail(where, "\"class\" must name the record");
  d.record = r["class"].get<std::string>();
  d.zoomSpots = count(r, "zoomSpots", 1, 99, where);
  d.steps = count(r, "steps", 1, 999, where);
  d.total = count(r, "total", 1, 99, where);
  d.startClosed = numbers(r, "startClosed", where);
  for (int k : d.startClosed)
    if (k < 1 || k > d.zoomSpots) fail(where, "\"startClosed\" names spot " + std::to_string(k) + ", which the level lacks");
  d.MHitArr = numbers(r, "MHitArr", where);
  d.MHitObjArr = numbers(r, "MHitObjArr", where);
  if (d.MHitArr.size() != d.MHitObjArr.size()) fail(where, "\"MHitArr\" and \"MHitObjArr\" need one entry per socket");
  // Without a stack section stackPieces stays 0, and since flag indices start at 1, every P flag
  // in the rules is then refused.
  if (!stack.is_null()) {
    std::string w = where0 + ", stack";
    std::vector<int> items = numbers(stack, "SAMEOBJArr", w), pieces = numbers(stack, "SAMEOBJHITArr", w);
    // The record keeps the counters of one stackable item (OBJECT<N>COUNT, …).
    if (items.size() != 1 || pieces.size() != 1) fail(w, "one stackable item, with the pieces its target takes");
    d.stackItem = items[0];
    d.stackPieces = pieces[0];
    if (d.stackItem < 1 || d.stackItem > d.total || d.stackPieces < 1 || d.stackPieces > 9)
      fail(w, "the stackable item must be one of the level's items, with 1 to 9 pieces");
  }
  // A spot with no flags still needs its own empty row, because the row's position decides which
  // spot a rule belongs to.
  if (!r.contains("ZoomCheckArray") || !r["ZoomCheckArray"].is_array() ||
      static_cast<int>(r["ZoomCheckArray"].size()) != d.zoomSpots)
    fail(where, "\"ZoomCheckArray\" needs one row per zoom spot");
  for (auto& row : r["ZoomCheckArray"]) {
    if (!row.is_array()) fail(where, "each row of \"ZoomCheckArray\" is a list of flags");
    std::vector<FlagRef> rule;
    for (auto& f : row) {
      FlagRef ref = flag(f, where + ", ZoomCheckArray");
      if (ref.of == FlagRef::Of::Piece && ref.index > d.stackPieces)
        fail(where, "\"ZoomCheckArray\" names piece " + std::to_string(ref.index) + " of a stackable item the level lacks");
      rule.push_back(ref);
    }
    d.rules.push_back(std::move(rule));
  }
  return d;
}

}  // namespace state
