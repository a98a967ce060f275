/*
 * Turns the JSON of a level into a SceneTable and stops with a SceneError, naming the place, when
 * the data does not fit. Rows written as text are cut at semicolons into steps, and each step is
 * matched word by word against the operands its StepDef lists; conditional objects and lists of
 * rows end up in the same Row form, and hotspot templates are expanded to rows before that
 * parsing. SceneTable::parse drives it and depends on order: the view count comes before the
 * walks, and the views before the spots that look them up. The functions after it test conditions
 * against a progress record and find views in the finished table.
 */
#include "engine/scene_table.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "state/one_based.h"

namespace game {

using nlohmann::json;

namespace {

// Splits at whitespace of any length, so text that is empty or blank gives an empty list.
std::vector<std::string> words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Ids, flags, counts and sizes of a level are small; a number past this is a slip of the pen.
constexpr int kMaxNumber = 100000;

std::string range(int lo, int hi) { return "from " + std::to_string(lo) + " to " + std::to_string(hi); }

// Reads a word of plain decimal digits and refuses anything else with the place in the message.
// Flags, items, view labels and the numeric keys of the JSON objects come through here.
int number(const std::string& w, const std::string& where) {
  size_t used = 0;
  long long v = 0;
  try {
    v = std::stoll(w, &used);
  } catch (const std::invalid_argument&) {
    used = 0;
  } catch (const std::out_of_range&) {
    v = kMaxNumber + 1LL;
  }
  // The digits must fill the word: for "12x" stoll stops after two characters, and two is not
  // three. "-3" and "+3" do parse, but fail the test of the first character, so no negative number
  // gets past this line. An empty word leaves used at 0, which is tested before w[0] is read.
  if (used == 0 || used != w.size() || !std::isdigit(static_cast<unsigned char>(w[0])))
    throw SceneError(where + ": '" + w + "' is not a number");
  if (v > kMaxNumber) throw SceneError(where + ": '" + w + "' is out of range (" + range(0, kMaxNumber) + ")");
  return static_cast<int>(v);
}

// The table's number `name` (a key, or what a list holds), refused by name with its range.
int wholeValue(const json& v, const std::string& name, const std::string& where, int lo = 0, int hi = kMaxNumber) {
  if (const auto n = state::intFromJson(v, lo, hi)) return *n;
  throw SceneError(where + ": \"" + name + "\" must be a whole number " + range(lo, hi) + ", not " + v.dump());
}

// A missing key makes at() throw a json exception, which SceneTable::parse turns into a
// SceneError.
int whole(const json& j, const char* key, const std::string& where, int lo = 0, int hi = kMaxNumber) {
  return wholeValue(j.at(key), key, where, lo, hi);
}

// Only an absent key gives the fallback, which is not range-checked; a key that is present, even
// as null, has to pass as a number.
int wholeOr(const json& j, const char* key, int otherwise, const std::string& where, int lo = 0, int hi = kMaxNumber) {
  return j.contains(key) ? wholeValue(j[key], key, where, lo, hi) : otherwise;
}

// H12 → 12 (a flag); "-" → 0 (none).
int flagRef(const std::string& w, const std::string& where) {
  if (w == "-") return 0;
  // The length test refuses a lone "H" and keeps w[0] from being read in an empty word.
  if (w.size() < 2 || w[0] != 'H') throw SceneError(where + ": '" + w + "' is not a flag (H<number>)");
  return number(w.substr(1), where);
}

// Reads one condition word: "!H8" becomes kind Flag with a = 8 and negate set, "P3.2" becomes kind
// Piece with a = 3 and b = 2. Just one "!" is taken off, so "!!H8" is refused.
Condition condition(std::string w, const std::string& where) {
  Condition c;
  if (!w.empty() && w[0] == '!') {
    c.negate = true;
    w = w.substr(1);
  }
  if (w.size() < 2) throw SceneError(where + ": '" + w + "' is not a condition");
  if (w[0] == 'H') {
    c.kind = Condition::Kind::Flag;
    c.a = number(w.substr(1), where);
  } else if (w[0] == 'T') {
    c.kind = Condition::Kind::Taken;
    c.a = number(w.substr(1), where);
  } else if (w[0] == 'P' && w.find('.') != std::string::npos) {
    c.kind = Condition::Kind::Piece;
    // The count is the dot's position less one because the P is skipped: in "P12.3" the dot is at
    // 3, so two characters, "12", are the item and "3" is the piece. "P.3" leaves an empty item,
    // which number() refuses.
    c.a = number(w.substr(1, w.find('.') - 1), where);
    c.b = number(w.substr(w.find('.') + 1), where);
  } else {
    throw SceneError(where + ": '" + w + "' is not a condition (H<flag>, T<item> or P<item>.<piece>)");
  }
  return c;
}

// Builds one step from the words starting at index `at`. A step that ends in another step calls
// this function again on the same words: "if H8 stop a1" gives an "if" whose `then` holds the
// single step "stop a1".
Step step(const std::vector<std::string>& all, size_t at, const std::string& text, const std::string& where0) {
  // The nested call gets where0 and not this longer text, otherwise a message about an inner step
  // would quote the step twice.
  std::string where = where0 + ": step '" + text + "'";
  if (at >= all.size()) throw SceneError(where + ": empty step");
  const StepDef* def = findStep(all[at]);
  if (!def) throw SceneError(where + ": unknown step '" + all[at] + "'");
  Step s;
  s.def = def;
  s.text = text;
  std::string usage = def->name;
  for (auto& o : def->operands) usage += std::string(" ") + o.name;
  // i is the next unread word. Operands of one word reach the ++i at the end of the loop; Flags
  // and Step use up the rest, leave i at the end and skip the increment with continue.
  size_t i = at + 1;
  for (auto& o : def->operands) {
    // This also makes a Flags operand need at least one flag, since it is tested before the
    // operand's own loop starts.
    if (i >= all.size()) throw SceneError(where + ": '" + def->name + "' is written " + usage);
    const std::string& w = all[i];
    switch (o.kind) {
      case Operand::Label: s.label = w; break;
      // Kinds that share a field exclude each other: a step defined with two operands of the Child
      // and Pickup group, or two of the Prop, Lock, Swap and Name group, would keep only the last
      // word.
      case Operand::Child:
      case Operand::Pickup: s.child = w; break;
      case Operand::Prop:
      case Operand::Lock:
      case Operand::Swap:
      case Operand::Name: s.name = w; break;
      case Operand::Item: s.item = number(w, where); break;
      case Operand::Spot: s.spot = number(w, where); break;
      case Operand::Flag:
        if (w == "-") throw SceneError(where + ": '" + def->name + "' needs a flag, not -");
        s.flag = flagRef(w, where);
        break;
      case Operand::FlagOrNone: s.flag = flagRef(w, where); break;
      case Operand::Flags:
        for (; i < all.size(); ++i) s.flags.push_back(flagRef(all[i], where));
        continue;
      case Operand::Condition: s.cond = condition(w, where); break;
      case Operand::Step:
        s.then.push_back(step(all, i, text, where0));
        i = all.size();
        continue;
    }
    ++i;
  }
  // Words left over are an error too: "lock a1" stops here, because lock takes no operand and i is
  // still 1 of 2.
  if (i != all.size()) throw SceneError(where + ": '" + def->name + "' is written " + usage);
  return s;
}

Row row(const json& j, const std::string& where);

// Cuts "stop a1; target hitMc 19" into two steps. Blank parts, such as the one after a closing
// semicolon, are skipped, and an empty text is a valid row that does nothing.
Row rowFromString(const std::string& text, const std::string& where) {
  Row r;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, ';')) {
    auto w = words(part);
    if (w.empty()) continue;
    std::string trimmed;
    // Joins the words again with single blanks, so that messages quote the step without the
    // table's spacing.
    for (auto& x : w) trimmed += (trimmed.empty() ? "" : " ") + x;
    r.push_back(step(w, 0, trimmed, where));
  }
  return r;
}

// Brings the three JSON forms of a row to one list of steps. A text may give several steps, an
// object gives a single "if" step, and a list is joined in order, nested lists included.
Row row(const json& j, const std::string& where) {
  if (j.is_string()) return rowFromString(j.get<std::string>(), where);
  Row r;
  if (j.is_object()) {
    if (!j.contains("if") || !j["if"].is_string() || !j.contains("then"))
      throw SceneError(where + ": a conditional is {\"if\": \"H8\", \"then\": …, \"else\": …}");
    Step s;
    // The object form borrows the definition of the written "if", so both run through the same
    // code; the step table must keep a step of that name, or def would be null here.
    s.def = findStep("if");
    s.text = "if " + j["if"].get<std::string>();
    // The text goes to condition() as it is, without being split into words, so a blank inside or
    // after it is refused.
    s.cond = condition(j["if"].get<std::string>(), where);
    s.then = row(j["then"], where + " (then)");
    // Without "else" the row stays empty, and nothing runs when the condition fails.
    if (j.contains("else")) s.otherwise = row(j["else"], where + " (else)");
    r.push_back(std::move(s));
    return r;
  }
  if (j.is_array()) {
    for (auto& e : j) {
      Row part = row(e, where);
      r.insert(r.end(), part.begin(), part.end());
    }
    return r;
  }
  throw SceneError(where + ": a row is a text of steps, a conditional or a list of them");
}

// The rows a hotspot template gives a clip; the instance's own label rows replace them.
//   {"use": "target", "item": 19, "done": 8, "gives": ["obj1_0"]}   an item target (end label a3)
//   {"use": "lock", "lock": "5", "done": 19, "gives": ["obj3_0"]}   a nested stage with a lock
json templateRows(const json& j, const std::string& where) {
  std::string use = j.at("use").get<std::string>();
  // The lowest flag allowed is 1, since 0 stands for no flag.
  std::string done = "H" + std::to_string(whole(j, "done", where, 1));
  std::string gives;
  // Each pickup brings its own leading semicolon, so the text can be added to "unlock" whether the
  // list is empty or not.
  for (auto& p : j.value("gives", json::array())) gives += "; pickup " + p.get<std::string>();
  if (use == "target") {
    std::string end = j.value("end", std::string("a3")), child = j.value("child", std::string("hitMc"));
    // With item 19, done 8 and gives obj1_0, a1 is "stop a3" once H8 is set and "stop a1; target
    // hitMc 19" before; a2 is "set H8; lock" and a3 is "unlock; pickup obj1_0". The braces become
    // JSON objects because each inner pair starts with a string.
    return {{"a1", {{"if", done}, {"then", "stop " + end},
                    {"else", "stop a1; target " + child + " " + std::to_string(whole(j, "item", where, 1))}}},
            {"a2", "set " + done + "; lock"},
            {end, "unlock" + gives}};
  }
  if (use == "lock") {
    // The table's locks are keyed by text, so the number 5 and the text "5" name the same lock.
    std::string lock = j.at("lock").is_string() ? j["lock"].get<std::string>() : std::to_string(whole(j, "lock", where));
    // Once the flag is set, both a1 and a2 go straight to a4, so a solved lock is not armed again.
    // Before that, a1 offers the nested stage and a2 arms the wheels; a3, where a solved lock
    // plays from by default, ends the nested stage, and a4 unlocks input and offers the pickups.
    return {{"a1", {{"if", done}, {"then", "stop a4"}, {"else", "stop a1; nested ClickMc"}}},
            {"a2", {{"if", done}, {"then", "stop a4"}, {"else", "cycle " + lock}}},
            {"a3", "unnest"},
            {"a4", "unlock" + gives}};
  }
  throw SceneError(where + ": no hotspot template '" + use + "' (target or lock)");
}

ClipRows clipRows(const json& j, const std::string& where) {
  ClipRows c;
  if (!j.is_object()) throw SceneError(where + ": expected an object of label rows");
  json rows = j.contains("use") ? templateRows(j, where) : json::object();
  // Only keys made of an a and a digit count as labels, which keeps "use", "item" and the other
  // template keys out. A label replaces the template's row as a whole: an own a3 must repeat the
  // "unlock" and the pickups if it still wants them.
  for (auto& [label, r] : j.items())
    if (label.size() > 1 && label[0] == 'a' && std::isdigit(static_cast<unsigned char>(label[1]))) rows[label] = r;
  // Template rows take the same path as written ones, so a bad child or lock text in a template is
  // refused with its label named.
  for (auto& [label, r] : rows.items()) c.labels[label] = row(r, where + ", label " + label);
  return c;
}

std::vector<std::string> names(const json& j, const char* key) {
  std::vector<std::string> out;
  if (j.contains(key))
    for (auto& v : j[key]) out.push_back(v.get<std::string>());
  return out;
}

// Puts a 0 in front so that the list is read with the game's numbering: [7, 9] becomes {0, 7, 9},
// entry 1 is 7, and the count is size() less one.
std::vector<int> oneBased(const json& j, const std::string& where) {
  std::vector<int> out{0};
  if (!j.is_array()) throw SceneError(where + ": expected a list of numbers");
  for (auto& v : j) out.push_back(wholeValue(v, "each entry", where));
  return out;
}

// The level-wide facts: walks, arrows, inventory tables, stackable item, record.
void levelFacts(SceneTable& t, const json& j, const std::string& where) {
  const json& walk = j.at("walk");
  // The empty text in front makes index 1 the first label, as oneBased does for numbers.
  auto labels = [&](const char* key) {
    std::vector<std::string> out{""};
    for (auto& v : walk.at(key)) out.push_back(v.get<std::string>());
    return out;
  };
  t.RIGHT = {labels("RIGHTArr"), labels("RIGHTGOArr")};
  t.LEFT = {labels("LEFTArr"), labels("LEFTGOArr")};
  for (const Walk* w : {&t.RIGHT, &t.LEFT}) {
    if (w->from.size() != w->to.size()) throw SceneError(where + ", walk: every label needs the label it leads to");
    // Starts at 1 to pass over the empty entry. t.views has to be filled by now: with 6 views, a6
    // is accepted while a0 and a7 are refused.
    for (size_t i = 1; i < w->from.size(); ++i)
      for (const std::string& l : {w->from[i], w->to[i]})
        if (l.size() < 2 || l[0] != 'a' || number(l.substr(1), where) < 1 || number(l.substr(1), where) > t.views)
          throw SceneError(where + ", walk: '" + l + "' is not one of the views a1..a" + std::to_string(t.views));
  }
  const json& arrows = j.at("BtnVisibleArray");
  if (!arrows.is_array() || static_cast<int>(arrows.size()) != t.views)
    throw SceneError(where + ": BtnVisibleArray needs one row per view");
  // Row 0 is a filler so that view n finds its arrows at index n; inside a row, index 1 is Right
  // and 4 is Down.
  t.BtnVisibleArray.push_back({0});
  for (auto& r : arrows) {
    if (!r.is_array() || r.size() != 4) throw SceneError(where + ": each row of BtnVisibleArray is (Right, Left, Up, Down)");
    t.BtnVisibleArray.push_back(oneBased(r, where + ", BtnVisibleArray"));
  }
  const json& inv = j.at("inventory");
  t.panel = inv.at("panel").get<std::string>();
  t.flying = inv.at("flying").get<std::string>();
  t.INWINDArr = oneBased(inv.at("INWINDArr"), where + ", inventory");
  t.INWSPLICEINDArr = oneBased(inv.at("INWSPLICEINDArr"), where + ", inventory");
  // A level without pages has to give both lists empty, leaving just the leading 0 in each.
  if (t.INWINDArr.size() != t.INWSPLICEINDArr.size() || static_cast<int>(t.INWINDArr.size()) - 1 != t.pages)
    throw SceneError(where + ", inventory: INWINDArr and INWSPLICEINDArr need one entry per page");
  // items() refers to the object it is called on, so the copy that value() returns needs a name to
  // live through the loop.
  const json pictures = inv.value("pictures", json::object());
  for (auto& [item, states] : pictures.items()) {
    int N = number(item, where);
    // The total is read from the JSON because t.record is parsed only further down.
    if (N < 1 || N > j.at("record").at("total").get<int>())
      throw SceneError(where + ", inventory: pictures of item " + item + ", which the level does not have");
    // The order of the JSON is kept, and it decides: itemPictureLabel takes the first picture
    // whose condition holds.
    for (auto& st : states)
      t.itemPictures[N].push_back({st.at("label").get<std::string>(),
                                   condition(st.at("show").get<std::string>(), where + ", inventory pictures")});
  }
  // Absent and null mean the same. The SAMEOBJ lists then stay quite empty, without even the
  // leading 0, and loops that run from 1 up to size() do nothing.
  json stack = j.value("stack", json());
  if (!stack.is_null()) {
    t.SAMEOBJArr = oneBased(stack.at("SAMEOBJArr"), where + ", stack");
    t.SAMEOBJHITArr = oneBased(stack.at("SAMEOBJHITArr"), where + ", stack");
    t.SAMEOBJHITVALArr = oneBased(stack.at("SAMEOBJHITVALArr"), where + ", stack");
    t.piecesInWindow = stack.value("piecesInWindow", false);
  }
  try {
    t.record = state::LevelData::parse(t.level, j.at("record"), stack, where);
  } catch (const std::invalid_argument& e) {
    // LevelData reports bad data as invalid_argument; callers of this table are given SceneError
    // instead.
    throw SceneError(e.what());
  }
  // Has to follow the record, whose total is the limit. The leading 0 passes, as would a page
  // without an item.
  for (int item : t.INWINDArr)
    if (item > t.record.total) throw SceneError(where + ", inventory: page item " + std::to_string(item) + " is past the level's items");
}

}  // namespace

// name is a plain char pointer, so it is made a string to compare the letters and not the
// addresses. A step without a definition matches no name.
bool Step::is(const char* stepName) const { return def && std::string(def->name) == stepName; }

Row parseRow(const std::string& text, const std::string& where) { return rowFromString(text, where); }

// A condition that was never filled in is Always and holds. The negation comes last, so "!T5"
// holds while item 5 is not taken.
bool holds(const Condition& c, const state::ProgressRecord& R) {
  bool v = true;
  switch (c.kind) {
    case Condition::Kind::Always: v = true; break;
    case Condition::Kind::Flag: v = R.HitProcessArr[c.a] == 1; break;
    case Condition::Kind::Taken: v = R.ObjectTakeArr[c.a] == 1; break;
    case Condition::Kind::Piece: v = R.objectPiece(c.a, c.b) == 1; break;
  }
  return c.negate ? !v : v;
}

// With the pictures a3 (H9) and a2 (H4) in that order, a record with both flags set shows a3, and
// one with H4 alone shows a2.
std::string itemPictureLabel(const SceneTable& table, int N, const state::ProgressRecord& record) {
  auto it = table.itemPictures.find(N);
  if (it != table.itemPictures.end())
    for (const ItemPicture& p : it->second)
      if (holds(p.show, record)) return p.label;
  return "a1";
}

// "a12" looks up view 12; a label without the a, or with a number no view has, gives null, which
// callers must test. The pointer leads into viewRows and is good only while that map keeps the
// entry.
const View* SceneTable::viewNamed(const std::string& label) const {
  if (label.size() < 2 || label[0] != 'a') return nullptr;
  auto it = viewRows.find(std::atoi(label.c_str() + 1));
  return it == viewRows.end() ? nullptr : &it->second;
}

// Both ends of a range belong to the view. The views are tried in rising number, so where two
// ranges overlap the lower view wins; a spot in no range throws, since the returned reference
// cannot be empty.
const View& SceneTable::viewOf(int spot) const {
  for (auto& [n, v] : viewRows)
    if (spot >= v.first && spot <= v.last) return v;
  throw SceneError("level " + std::to_string(level) + ": spot " + std::to_string(spot) + " is on no view");
}

// Fills a local table and returns it only when the whole level has been read, so a failure hands
// no half-filled table to the caller.
SceneTable SceneTable::parse(const json& j, const std::string& where) {
  SceneTable t;
  try {
    t.level = whole(j, "level", where, 1, 4);
    t.tag = j.at("tag").get<std::string>();
    t.views = whole(j, "views", where, 1, 99);
    t.pages = wholeOr(j, "pages", 0, where, 0, 99);
    t.socketName = j.value("socket", std::string());
    t.name = j.value("name", std::string());
    t.script = j.value("script", std::string());
    // levelFacts compares against t.views and t.pages, so those must be read before it.
    levelFacts(t, j, where);
    for (auto& [n, v] : j.at("viewRows").items()) {
      View view;
      view.n = number(n, where);
      view.first = wholeValue(v.at("spots").at(0), "spots", where + ", view " + n);
      view.last = wholeValue(v.at("spots").at(1), "spots", where + ", view " + n);
      view.props = names(v, "props");
      view.pickups = names(v, "pickups");
      t.viewRows[view.n] = view;
    }
    for (auto& [k, v] : j.at("spots").items()) {
      std::string w = where + ", spot " + k;
      Spot s;
      s.k = number(k, w);
      // Needs the finished viewRows; a spot outside the range of each view stops the load here.
      s.view = t.viewOf(s.k).n;
      if (v.contains("thumb")) {
        const json& th = v["thumb"];
        Thumb thumb;
        thumb.sockets = th.value("sockets", false);
        thumb.stackItem = wholeOr(th, "stack", 0, w + ", thumbnail");
        for (auto& st : th.value("states", json::array())) {
          ThumbState ts;
          ts.label = st.value("label", std::string("a2"));
          ts.show = condition(st.at("show").get<std::string>(), w + ", thumbnail");
          ts.copies = names(st, "copies");
          ts.offers = names(st, "offers");
          if (st.contains("then")) ts.then = row(st["then"], w + ", thumbnail");
          thumb.states.push_back(std::move(ts));
        }
        s.thumb = std::move(thumb);
      }
      // The key is required, but an empty object is enough for an inner clip that runs nothing.
      s.inner = clipRows(v.at("inner"), w + ", inner clip");
      t.spots[s.k] = std::move(s);
    }
    if (j.contains("props"))
      for (auto& [name, v] : j["props"].items()) t.props[name] = clipRows(v, where + ", prop " + name);
    if (j.contains("pageRows"))
      for (auto& [p, v] : j["pageRows"].items()) t.pageRows[number(p, where)] = clipRows(v, where + ", page " + p);
    if (j.contains("locks"))
      for (auto& [id, v] : j["locks"].items()) {
        std::string w = where + ", lock " + id;
        CycleLock l;
        l.id = id;
        // Whatever is not "c" becomes 'd'. The letter is also the start of the wheels' clip names,
        // d1 or c1.
        l.form = v.value("form", std::string("d")) == "c" ? 'c' : 'd';
        l.wheels = whole(v, "wheels", w, 1, 99);
        // The wheels count from 1 to wrap - 1: a wrap of 10 means nine positions.
        l.wrap = whole(v, "wrap", w, 1, 999);
        l.answer = oneBased(v.at("answer"), w);
        // Opening the lock reads answer[i] for each wheel, so a shorter list would be read past
        // its end.
        if (static_cast<int>(l.answer.size()) - 1 != l.wheels) throw SceneError(w + ": one answer per wheel");
        l.clue = wholeOr(v, "clue", 0, w);
        l.done = whole(v, "done", w, 1);
        l.consumes = wholeOr(v, "consumes", 0, w);
        l.solved = v.value("solved", std::string("a3"));
        t.locks[id] = l;
      }
    if (j.contains("swaps"))
      for (auto& [id, v] : j["swaps"].items()) {
        std::string w = where + ", swap puzzle " + id;
        SwapPuzzle p;
        p.id = id;
        p.tiles = whole(v, "tiles", w, 1, 99);
        p.FINARRAY = oneBased(v.at("FINARRAY"), w);
        p.frmArr1 = oneBased(v.at("frmArr1"), w);
        // Here only the outer list has a filler: [[2, 4], [1]] makes nextArr1[1] = {2, 4}, whose
        // first tile is at index 0.
        p.nextArr1.push_back({});
        for (auto& row : v.at("nextArr1")) {
          if (!row.is_array()) throw SceneError(w + ": each row of \"nextArr1\" is a list of tiles");
          std::vector<int>& next = p.nextArr1.emplace_back();
          for (auto& tile : row) next.push_back(wholeValue(tile, "nextArr1", w));
        }
        p.clue = wholeOr(v, "clue", 0, w);
        p.done = whole(v, "done", w, 1);
        p.consumes = wholeOr(v, "consumes", 0, w);
        p.solved = v.value("solved", std::string("a3"));
        t.swaps[id] = p;
      }
    t.extra = j.value("extra", json::object());
  } catch (const json::exception& e) {
    // Missing keys and wrong types arrive here, where only the table's name is known. A SceneError
    // thrown inside is no json exception and passes with its more exact place.
    throw SceneError(where + ": " + e.what());
  }
  return t;
}

// The path is handed on as the start of the messages that parse writes.
SceneTable SceneTable::load(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw SceneError(file + ": cannot be read");
  json j;
  try {
    j = json::parse(in);
  } catch (const json::parse_error& e) {
    throw SceneError(file + ": not valid JSON (" + e.what() + ")");
  }
  return parse(j, file);
}

void SceneTable::loadHints(const std::string& file) {
  // Cleared before the file is opened, so that a missing file leaves no steps of an earlier load.
  hintSteps.clear();
  std::ifstream in(file);
  if (!in) return;
  try {
    json j = json::parse(in);
    for (auto& s : j.at("steps"))
      hintSteps.push_back({s.at("flags").get<std::vector<int>>(), s.at("items").get<std::vector<int>>()});
  } catch (const json::exception& e) {
    throw SceneError(file + ": " + e.what());
  }
}

// A later folder replaces a level as a whole; nothing is merged. With a second folder that holds
// only level2/scene.json, level 2 comes from there and the other three stay as loaded.
SceneTables SceneTables::load(const std::vector<std::string>& dirs) {
  SceneTables t;
  for (auto& dir : dirs)
    for (int n = 1; n <= 4; ++n) {
      auto folder = std::filesystem::path(dir) / ("level" + std::to_string(n));
      if (!std::filesystem::exists(folder / "scene.json")) continue;
      t.level[n] = SceneTable::load((folder / "scene.json").string());
      // The table belongs to the walkthrough of this very scene, not of a level it replaces.
      t.level[n].loadHints((folder / "hints.json").string());
    }
  // A level found in no folder still has number 0 and fails the same test as a wrong number. Entry
  // 0 of the array is left out, so a level's number is its index.
  for (int n = 1; n <= 4; ++n)
    if (t.level[n].level != n)
      throw SceneError((dirs.empty() ? std::string("levels") : dirs.front()) + "/level" + std::to_string(n) +
                       "/scene.json: missing, or its \"level\" is not " + std::to_string(n));
  return t;
}

}  // namespace game
