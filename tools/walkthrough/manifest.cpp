/*
 * Turns a finished walkthrough into JSON and reads one value back from it. The full manifest and
 * the short hint table are both built from the same steps, in their order; boxes and pictures go
 * through two small helpers so that they look the same wherever they appear. The fingerprint
 * stored with the video is what a later run gets back from the old text, to compare with its own
 * replay.
 */
#include "tools/walkthrough/manifest.h"

#include <cstdio>

namespace walkthrough {

using nlohmann::json;

namespace {

json markOf(const Mark& m) { return {{"box", {m.box.x, m.box.y, m.box.w, m.box.h}}, {"taps", m.taps}, {"from", m.from}}; }

json shotOf(const Shot& s) {
  json marks = json::array();
  for (auto& m : s.marks) marks.push_back(markOf(m));
  char hash[20];
  // Written as text because many JSON readers keep numbers as doubles, which lose digits above
  // 2^53. The width is fixed: 255 becomes 00000000000000ff. A hash of 0 counts as none and is
  // written as null.
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(s.hash));
  return {{"file", s.file}, {"marks", marks}, {"alt", s.alt}, {"hash", s.hash ? json(hash) : json()}};
}

}  // namespace

json manifestOf(const Walkthrough& w, const Video* video) {
  json j;
  j["level"] = w.level;
  j["room"] = w.room;
  j["fingerprint"] = w.fingerprint;
  // The fingerprint is repeated inside the video's object, where videoFingerprint looks for it;
  // without a video the whole entry is null.
  j["video"] = video ? json{{"file", video->file}, {"seconds", video->seconds}, {"fingerprint", w.fingerprint}} : json();
  j["steps"] = json::array();
  for (auto& s : w.steps) {
    json actions = json::array();
    for (auto& a : s.actions)
      actions.push_back({{"line", a.line}, {"text", a.text}, {"shot", shotOf(a.shot)}, {"row", a.row}, {"wheels", a.wheels}});
    // The state line is stored as an object, not as a string, and parsed with exceptions off, so a
    // line that is no JSON does not stop the manifest. A step without a clue or a lock has null
    // there.
    j["steps"].push_back({{"number", s.number},
                          {"title", s.title},
                          {"line", s.line},
                          {"where", s.where},
                          {"where_shot", shotOf(s.whereShot)},
                          {"uses", s.uses},
                          {"actions", actions},
                          {"after", shotOf(s.after)},
                          {"after_line", s.afterLine},
                          {"after_state", json::parse(s.afterState, nullptr, false)},
                          {"gets", s.gets},
                          {"sets", s.sets},
                          {"place", s.place},
                          {"look", s.look},
                          {"clue", s.clue ? json{{"flags", s.clue->flags}, {"picture", s.clue->picture}, {"mark", markOf(s.clue->box)}} : json()},
                          {"lock", s.lock ? json{{"clue_step", s.lock->clueStep}, {"wheels", s.lock->wheels}} : json()},
                          {"video_at", s.videoAt}});
  }
  j["items"] = json::object();
  // JSON keys are strings, so item 28 is found under "28".
  for (auto& [id, item] : w.items) j["items"][std::to_string(id)] = {{"name", item.name}, {"picture", item.picture}};
  j["notes"] = w.notes;
  return j;
}

json hintTableOf(const Walkthrough& w) {
  json steps = json::array();
  for (auto& s : w.steps) steps.push_back({{"flags", s.sets}, {"items", s.gets}});
  return {{"comment", "What each step of the walkthrough achieves, in the order of play: the Hint button opens the first "
                      "step the player's record does not hold yet. Made by walkthrough-gen from the playthrough."},
          {"level", w.level},
          {"steps", steps}};
}

std::string videoFingerprint(const std::string& text) {
  // Parsing without exceptions makes a damaged or empty old manifest give "", the same answer as
  // one whose video is null.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.contains("video") || !j["video"].is_object()) return "";
  return j["video"].value("fingerprint", "");
}

}  // namespace walkthrough
