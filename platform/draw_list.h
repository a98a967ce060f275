#pragma once
// What one frame shows, as a flat list in drawing order: one walk of the display tree makes it,
// and each back end (the SDL renderer, the browser's canvas) only executes it. Two lists that
// compare equal look the same, which is how a front end knows that nothing visible changed.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "display/clip.h"
#include "display/geometry.h"
#include "display/symbol.h"

namespace display {
class Stage;
}

namespace platform {

// A clipping rectangle in whole device pixels.
struct DeviceRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const DeviceRect&) const = default;
  bool contains(const display::Rect& r) const {
    return r.x >= x && r.y >= y && r.right() <= x + w && r.bottom() <= y + h;
  }
};

struct DrawItem {
  enum class Kind { Picture, Text, Shape, Ripple };
  Kind kind = Kind::Shape;
  display::Matrix m;   // local units to device pixels
  display::Rect box;   // Picture: its viewBox; Shape: the rectangle; Ripple: centre x, y and radius w (stage units)
  const display::Picture* picture = nullptr;
  const display::TextStyle* style = nullptr;  // Text
  std::string text;                           // Text
  uint32_t fill = 0;                          // Shape: ARGB
  double alpha = 1;
  bool pressed = false;                       // drawn darker while the finger holds it
  std::optional<display::Glow> glow;
  std::optional<DeviceRect> clip;             // a mask of the clip or one above it

  bool operator==(const DrawItem& o) const;
  // Whether the item is axis-aligned and unmirrored, so that it maps onto whole pixels.
  bool upright() const { return m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0; }
  // Device pixels the item may paint (a glow and a text's unknown line breaks included).
  display::Rect reach() const;
};

struct DrawList {
  double scaleX = 1, scaleY = 1;  // device pixels per stage unit
  std::vector<DrawItem> items;    // bottom first
  bool operator==(const DrawList&) const = default;
};

// Whether a picture paints every pixel of its box; back ends learn it when they rasterise.
using OpaquePicture = std::function<bool(const display::Picture&)>;

// The device rectangle an item is sure to paint fully (an opaque picture or shape, upright, on
// whole pixels), if it paints one.
std::optional<display::Rect> opaqueCover(const DrawItem& item, const OpaquePicture& opaque);

// The stage's tree at the given device scale, the tap ripple last. Items that an opaque picture
// or shape above them hides entirely are left out when `opaque` can tell.
DrawList buildDrawList(display::Stage& stage, double scaleX, double scaleY, const OpaquePicture& opaque = {});

// The device rectangles in which two lists differ: those of the items of the run between their
// common beginning and end, in either list, with a margin for whole-pixel rounding, overlapping
// ones joined. None when the lists are equal.
std::vector<DeviceRect> changedAreas(const DrawList& before, const DrawList& after, int screenW, int screenH);

// A picture that a shown clip would show on the label before or after the one it stands on
// (the next view, a close-up about to open), at the device size it would have there: what a
// back end may rasterise ahead, while the screen stands still. At most `limit` of them.
struct UpcomingPicture {
  const display::Picture* picture;
  int w, h;
};
std::vector<UpcomingPicture> upcomingPictures(display::Stage& stage, double scaleX, double scaleY, size_t limit = 160);

// The tap ripple: a ring that widens and fades for a third of a second after every press.
constexpr double kRippleMs = 330;

}  // namespace platform
