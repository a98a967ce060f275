#include "engine/scene_table.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace game {

using nlohmann::json;

namespace {

std::vector<std::string> words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

int number(const std::string& w, const std::string& where) {
  try {
    size_t used = 0;
    int v = std::stoi(w, &used);
    if (used == w.size()) return v;
  } catch (...) {
  }
  throw SceneError(where + ": '" + w + "' is not a number");
}

// H12 → 12 (a flag); "-" → 0 (none).
int flagRef(const std::string& w, const std::string& where) {
  if (w == "-") return 0;
  if (w.size() < 2 || w[0] != 'H') throw SceneError(where + ": '" + w + "' is not a flag (H<number>)");
  return number(w.substr(1), where);
}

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
    c.a = number(w.substr(1, w.find('.') - 1), where);
    c.b = number(w.substr(w.find('.') + 1), where);
  } else {
    throw SceneError(where + ": '" + w + "' is not a condition (H<flag>, T<item> or P<item>.<piece>)");
  }
  return c;
}

Step step(const std::vector<std::string>& w, size_t at, const std::string& text, const std::string& where);

Step stepFromWords(const std::vector<std::string>& w, const std::string& text, const std::string& where0) {
  return step(w, 0, text, where0);
}

Step step(const std::vector<std::string>& all, size_t at, const std::string& text, const std::string& where0) {
  std::string where = where0 + ": step '" + text + "'";
  std::vector<std::string> w(all.begin() + at, all.end());
  if (w.empty()) throw SceneError(where + ": empty step");
  Step s;
  s.text = text;
  const std::string& op = w[0];
  auto need = [&](size_t n) {
    if (w.size() != n + 1) throw SceneError(where + ": '" + op + "' takes " + std::to_string(n) + " argument(s)");
  };
  using Op = Step::Op;
  if (op == "if") {
    if (w.size() < 3) throw SceneError(where + ": 'if' needs a condition and a step");
    s.op = Op::If;
    s.cond = condition(w[1], where);
    s.then.push_back(step(w, 2, text, where0));
  } else if (op == "stop" || op == "play") {
    need(1);
    s.op = op == "stop" ? Op::Stop : Op::Play;
    s.s1 = w[1];
  } else if (op == "playnext" || op == "lock" || op == "unlock" || op == "unnest" || op == "close" ||
             op == "close-delayed" || op == "win" || op == "sockets" || op == "socket-target" ||
             op == "hide-arrows") {
    need(0);
    s.op = op == "playnext" ? Op::PlayNext
           : op == "lock"   ? Op::Lock
           : op == "unlock" ? Op::Unlock
           : op == "unnest" ? Op::Unnest
           : op == "close"  ? Op::Close
           : op == "close-delayed" ? Op::CloseDelayed
           : op == "win"     ? Op::Win
           : op == "sockets" ? Op::Sockets
           : op == "socket-target" ? Op::SocketTarget
                                   : Op::HideArrows;
  } else if (op == "set" || op == "clear" || op == "close-once") {
    need(1);
    s.op = op == "set" ? Op::Set : op == "clear" ? Op::Clear : Op::CloseOnce;
    s.n = {flagRef(w[1], where)};
  } else if (op == "target" || op == "target-later" || op == "lock-target-later") {
    need(2);
    s.op = op == "target" ? Op::Target : op == "target-later" ? Op::TargetLater : Op::LockTargetLater;
    s.s1 = w[1];
    s.n = {number(w[2], where)};
  } else if (op == "pickup" || op == "pickup-free") {
    need(1);
    s.op = op == "pickup" ? Op::Pickup : Op::PickupFree;
    s.s1 = w[1];
  } else if (op == "reveal" || op == "reveal-play") {
    need(3);
    s.op = op == "reveal" ? Op::Reveal : Op::RevealPlay;
    s.s1 = w[1];
    s.n = {flagRef(w[2], where)};
    s.s2 = w[3];
  } else if (op == "nested") {
    need(1);
    s.op = Op::Nested;
    s.s1 = w[1];
  } else if (op == "return") {
    if (w.size() < 4) throw SceneError(where + ": 'return' takes an item, its return flag and its use flags");
    s.op = Op::Return;
    s.n.push_back(number(w[1], where));
    for (size_t i = 2; i < w.size(); ++i) s.n.push_back(flagRef(w[i], where));
  } else if (op == "reopen" || op == "reopen-thumb") {
    need(1);
    s.op = op == "reopen" ? Op::Reopen : Op::ReopenThumb;
    s.n = {number(w[1], where)};
  } else if (op == "hooks") {
    need(2);
    s.op = Op::Hooks;
    s.s1 = w[1];
    s.s2 = w[2];
  } else if (op == "cycle" || op == "swap" || op == "special") {
    need(1);
    s.op = op == "cycle" ? Op::Cycle : op == "swap" ? Op::Swap : Op::Special;
    s.s1 = w[1];
  } else if (op == "stack-sockets" || op == "stack-target") {
    need(1);
    s.op = op == "stack-sockets" ? Op::StackSockets : Op::StackTarget;
    s.n = {number(w[1], where)};
  } else if (op == "hide" || op == "show") {
    need(1);
    s.op = op == "hide" ? Op::Hide : Op::Show;
    s.s1 = w[1];
  } else {
    throw SceneError(where + ": unknown step '" + op + "'");
  }
  return s;
}

Row row(const json& j, const std::string& where);

Row rowFromString(const std::string& text, const std::string& where) {
  Row r;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, ';')) {
    auto w = words(part);
    if (w.empty()) continue;
    std::string trimmed;
    for (auto& x : w) trimmed += (trimmed.empty() ? "" : " ") + x;
    r.push_back(stepFromWords(w, trimmed, where));
  }
  return r;
}

Row row(const json& j, const std::string& where) {
  if (j.is_string()) return rowFromString(j.get<std::string>(), where);
  Row r;
  if (j.is_object()) {
    if (!j.contains("if") || !j["if"].is_string() || !j.contains("then"))
      throw SceneError(where + ": a conditional is {\"if\": \"H8\", \"then\": …, \"else\": …}");
    Step s;
    s.op = Step::Op::If;
    s.text = "if " + j["if"].get<std::string>();
    s.cond = condition(j["if"].get<std::string>(), where);
    s.then = row(j["then"], where + " (then)");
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
  std::string done = "H" + std::to_string(j.at("done").get<int>());
  std::string gives;
  for (auto& p : j.value("gives", json::array())) gives += "; pickup " + p.get<std::string>();
  if (use == "target") {
    std::string end = j.value("end", std::string("a3")), child = j.value("child", std::string("hitMc"));
    return {{"a1", {{"if", done}, {"then", "stop " + end},
                    {"else", "stop a1; target " + child + " " + std::to_string(j.at("item").get<int>())}}},
            {"a2", "set " + done + "; lock"},
            {end, "unlock" + gives}};
  }
  if (use == "lock") {
    std::string lock = j.at("lock").is_string() ? j["lock"].get<std::string>() : std::to_string(j["lock"].get<int>());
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
  for (auto& [label, r] : j.items())
    if (label.size() > 1 && label[0] == 'a' && std::isdigit(static_cast<unsigned char>(label[1]))) rows[label] = r;
  for (auto& [label, r] : rows.items()) c.labels[label] = row(r, where + ", label " + label);
  return c;
}

std::vector<std::string> names(const json& j, const char* key) {
  std::vector<std::string> out;
  if (j.contains(key))
    for (auto& v : j[key]) out.push_back(v.get<std::string>());
  return out;
}

std::vector<int> oneBased(const json& j, const std::string& where) {
  std::vector<int> out{0};
  if (!j.is_array()) throw SceneError(where + ": expected a list of numbers");
  for (auto& v : j) out.push_back(v.get<int>());
  return out;
}

}  // namespace

const View& SceneTable::viewOf(int spot) const {
  for (auto& [n, v] : viewRows)
    if (spot >= v.first && spot <= v.last) return v;
  throw SceneError("level " + std::to_string(level) + ": spot " + std::to_string(spot) + " is on no view");
}

SceneTable SceneTable::parse(const json& j, const std::string& where) {
  SceneTable t;
  try {
    t.level = j.at("level").get<int>();
    t.tag = j.at("tag").get<std::string>();
    t.views = j.at("views").get<int>();
    t.pages = j.value("pages", 0);
    t.socketName = j.value("socket", std::string());
    for (auto& [n, v] : j.at("viewRows").items()) {
      View view;
      view.n = number(n, where);
      view.first = v.at("spots").at(0).get<int>();
      view.last = v.at("spots").at(1).get<int>();
      view.props = names(v, "props");
      view.pickups = names(v, "pickups");
      t.viewRows[view.n] = view;
    }
    for (auto& [k, v] : j.at("spots").items()) {
      std::string w = where + ", spot " + k;
      Spot s;
      s.k = number(k, w);
      s.view = t.viewOf(s.k).n;
      if (v.contains("thumb")) {
        const json& th = v["thumb"];
        Thumb thumb;
        thumb.sockets = th.value("sockets", false);
        thumb.stackItem = th.value("stack", 0);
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
        l.form = v.value("form", std::string("d")) == "c" ? 'c' : 'd';
        l.wheels = v.at("wheels").get<int>();
        l.wrap = v.at("wrap").get<int>();
        l.answer = oneBased(v.at("answer"), w);
        if (static_cast<int>(l.answer.size()) - 1 != l.wheels) throw SceneError(w + ": one answer per wheel");
        l.clue = v.value("clue", 0);
        l.done = v.at("done").get<int>();
        l.consumes = v.value("consumes", 0);
        l.solved = v.value("solved", std::string("a3"));
        t.locks[id] = l;
      }
    if (j.contains("swaps"))
      for (auto& [id, v] : j["swaps"].items()) {
        std::string w = where + ", swap puzzle " + id;
        SwapPuzzle p;
        p.id = id;
        p.tiles = v.at("tiles").get<int>();
        p.FINARRAY = oneBased(v.at("FINARRAY"), w);
        p.frmArr1 = oneBased(v.at("frmArr1"), w);
        p.nextArr1.push_back({});
        for (auto& row : v.at("nextArr1")) p.nextArr1.push_back(row.get<std::vector<int>>());
        p.clue = v.value("clue", 0);
        p.done = v.at("done").get<int>();
        p.consumes = v.value("consumes", 0);
        p.solved = v.value("solved", std::string("a3"));
        t.swaps[id] = p;
      }
    t.extra = j.value("extra", json::object());
  } catch (const json::exception& e) {
    throw SceneError(where + ": " + e.what());
  }
  return t;
}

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

SceneTables SceneTables::load(const std::vector<std::string>& dirs) {
  SceneTables t;
  for (auto& dir : dirs)
    for (int n = 1; n <= 4; ++n) {
      auto file = std::filesystem::path(dir) / ("level" + std::to_string(n)) / "scene.json";
      if (std::filesystem::exists(file)) t.level[n] = SceneTable::load(file.string());
    }
  for (int n = 1; n <= 4; ++n)
    if (t.level[n].level != n)
      throw SceneError((dirs.empty() ? std::string("levels") : dirs.front()) + "/level" + std::to_string(n) +
                       "/scene.json: missing, or its \"level\" is not " + std::to_string(n));
  return t;
}

}  // namespace game
