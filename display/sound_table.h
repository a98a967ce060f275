#pragma once
// The game's sounds as the art gives them: `sounds/sounds.json` maps events to sounds and names
// the loops (the title screen's, each level's), and every `sounds/<name>.ogg` is the sound of
// that name. The format is described in art/README.md.
#include <map>
#include <string>
#include <vector>

namespace display {

struct SoundTable {
  std::map<std::string, std::string> cues;   // event → sound name
  std::map<std::string, std::string> loops;  // "title", "1" … "4" (level number) → sound name
  std::map<std::string, std::string> files;  // sound name → its file

  const std::string* file(const std::string& name) const;  // null when the art has no such file
  // Reads each folder's sounds/ in turn; a later folder's entries replace the earlier ones'.
  // A folder without sounds/ adds nothing. Throws ArtError for a sounds.json that is not the
  // table's form.
  static SoundTable load(const std::vector<std::string>& artDirs);
};

}  // namespace display
