#pragma once
// Loads the art: symbol files (JSON), the SVG pictures they place and the fonts they name.
// The format is described in art/README.md.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "display/sound_table.h"
#include "display/symbol.h"

namespace display {

// A loading error; the message names the file and, where there is one, the symbol and frame.
class ArtError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ArtLibrary {
 public:
  // Reads `dir`/library.json and every symbol file under `dir`/symbols. Throws ArtError.
  static std::unique_ptr<ArtLibrary> load(const std::string& dir);
  // The first folder's art with the symbols of the later ones laid over it: a symbol defined
  // again in a later folder replaces the earlier one (tests put their own levels in this way).
  static std::unique_ptr<ArtLibrary> load(const std::vector<std::string>& dirs);

  const Symbol* symbol(const std::string& name) const;  // null when absent
  const Symbol& require(const std::string& name) const;  // throws ArtError when absent
  const std::map<std::string, Symbol>& symbols() const { return symbols_; }
  const std::map<std::string, Picture>& pictures() const { return pictures_; }
  const std::map<std::string, std::string>& fonts() const { return fonts_; }  // name → file
  double fps() const { return fps_; }
  const std::string& dir() const { return dir_; }
  const SoundTable& sounds() const { return sounds_; }

 private:
  void readSettings();
  void readSymbolFile(const std::string& path, const std::string& dir, bool overlay);
  void resolve();
  const Picture& picture(const std::string& dir, const std::string& rel, const std::string& where);

  std::string dir_;
  double fps_ = 30;
  std::map<std::string, Symbol> symbols_;
  std::map<std::string, Picture> pictures_;
  std::map<std::string, std::string> fonts_;
  SoundTable sounds_;
  std::map<std::string, std::string> pendingSymbols_;  // "symbol/placement-id" → wanted symbol
};

// Reads the viewBox (or width and height) of an SVG document; false when it has neither.
bool readSvgBox(const std::string& svgText, Rect& box);

}  // namespace display
