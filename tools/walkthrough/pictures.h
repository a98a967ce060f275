#pragma once
// Pictures of single clips drawn on a stage of their own, away from the game: an item as the
// panel shows it, a lock's wheels as they stand. The game's own stage is never touched.
#include <vector>

#include "display/art_library.h"
#include "display/clip.h"
#include "tools/walkthrough/image.h"

namespace platform {
class Offscreen;
}

namespace walkthrough {

class ClipPictures {
 public:
  // Draws with `offscreen`, whose rasterised pictures the game's screenshots share.
  ClipPictures(const display::ArtLibrary& art, platform::Offscreen& offscreen) : art_(art), offscreen_(offscreen) {}

  // A clip as it stands: its symbol on its frame, where it is and at its size on the stage.
  struct Part {
    const display::Symbol* symbol = nullptr;
    int frame = 1;
    display::Point at;
    double scale = 1;
  };
  static Part partOf(const display::Clip& c);

  // The parts drawn together with their own animations played out (a wheel that was still
  // rolling shows its new symbol), cropped to them, transparent around them.
  Image draw(std::vector<Part> parts, double zoom = 1);

 private:
  Image drawOver(const std::vector<Part>& parts, uint32_t backdrop, display::Rect& box);

  const display::ArtLibrary& art_;
  platform::Offscreen& offscreen_;
};

}  // namespace walkthrough
