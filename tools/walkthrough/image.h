#pragma once
// A picture in memory (ARGB, one word a pixel), as the offscreen renderer draws it.
#include <cstdint>
#include <string>
#include <vector>

#include "display/geometry.h"

struct SDL_Surface;

namespace walkthrough {

struct Image {
  int w = 0, h = 0;
  std::vector<uint32_t> px;

  static Image of(SDL_Surface* s);               // a copy of a 32-bit surface
  static Image load(const std::string& file);    // empty when it cannot be read
  Image cropped(display::Rect r) const;          // clamped to the picture
  uint64_t hash() const;
  bool empty() const { return px.empty(); }
  // Writes a lossy WebP (with its alpha) at a quality from 0 to 100; false with the reason when
  // it cannot. Flat drawings keep their edges at a fraction of a PNG's weight.
  bool saveWebp(const std::string& file, std::string& error, int quality = 70) const;
};

// The same drawing over black and over white gives back its own transparency.
Image withAlpha(const Image& overBlack, const Image& overWhite);

}  // namespace walkthrough
