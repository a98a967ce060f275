/*
 * Builds the sound table by scanning each art folder's sounds directory for .ogg files and then
 * merging its optional sounds.json. Entries go by key into the same three maps, so the order of
 * the folders decides which value stays, and a malformed table ends the load.
 */
#include "display/sound_table.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "display/art_library.h"

namespace display {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A missing key is accepted, so a table may give cues without loops; a wrong type throws with the
// file's path.
void readMap(const json& j, const char* key, std::map<std::string, std::string>& into, const std::string& where) {
  if (!j.contains(key)) return;
  if (!j[key].is_object()) throw ArtError(where + ": '" + key + "' maps names to sound names");
  for (auto& [name, sound] : j[key].items()) {
    if (!sound.is_string()) throw ArtError(where + ": '" + key + "." + name + "' must name a sound");
    into[name] = sound.get<std::string>();
  }
}

}  // namespace

const std::string* SoundTable::file(const std::string& name) const {
  auto it = files.find(name);
  return it == files.end() ? nullptr : &it->second;
}

SoundTable SoundTable::load(const std::vector<std::string>& artDirs) {
  SoundTable t;
  for (const std::string& dir : artDirs) {
    fs::path folder = fs::path(dir) / "sounds";
    if (!fs::is_directory(folder)) continue;
    for (auto& e : fs::directory_iterator(folder))
      if (e.is_regular_file() && e.path().extension() == ".ogg") t.files[e.path().stem().string()] = e.path().string();
    fs::path table = folder / "sounds.json";
    if (!fs::exists(table)) continue;
    std::ifstream in(table);
    // With exceptions off, a syntax error yields a discarded value, which the check below turns
    // into an ArtError.
    json j = json::parse(in, nullptr, false);
    std::string where = table.string();
    if (j.is_discarded() || !j.is_object()) throw ArtError(where + ": not a JSON object");
    readMap(j, "cues", t.cues, where);
    readMap(j, "loops", t.loops, where);
  }
  return t;
}

}  // namespace display
