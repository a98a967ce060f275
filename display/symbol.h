#pragma once
// The art as the runtime sees it: clip symbols with frames, labels and child placements.
// Loaded from JSON by ArtLibrary (art/README.md describes the files).
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "display/geometry.h"

namespace display {

struct Symbol;

struct Transform {
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
};

// One keyframe of a placement's motion; values left empty keep the previous key's value.
struct Keyframe {
  int frame = 1;
  std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
  enum class Ease { Linear, In, Out, Hold } ease = Ease::Linear;  // towards the next key
};

enum class Align { Left, Centre, Right };

struct TextStyle {
  std::string font = "Comfortaa-Bold";
  double size = 20;
  uint32_t color = 0xFFFFFFFF;  // ARGB
  Align align = Align::Left;
  double width = 200;
  double height = 0;  // 0: one line of the font's height
  bool wrap = false;
  std::string value;
};

// An SVG picture; its viewBox origin becomes the picture's origin in the clip.
struct Picture {
  std::string path;  // relative to the art's pictures folder
  std::string file;  // absolute path
  Rect box;          // viewBox in local units: drawn at (box.x, box.y) with size (box.w, box.h)
};

struct Placement {
  enum class Kind { Clip, Picture, Text, Shape };
  int id = 0;  // stable within its parent symbol
  std::string name;
  Kind kind = Kind::Clip;
  const Symbol* symbol = nullptr;    // Kind::Clip
  const Picture* picture = nullptr;  // Kind::Picture
  TextStyle text;                    // Kind::Text
  Rect rect;                         // Kind::Shape: a rectangle, filled or invisible (a hit area)
  std::optional<uint32_t> fill;      // Kind::Shape fill (ARGB); none = invisible
  double radius = 0;                 // Kind::Shape corner radius
  int first = 1, last = 1;           // frames of the parent on which the child exists
  Transform base;
  std::vector<Keyframe> keys;
  bool mouse = true;          // false: the child and its subtree let the pointer through
  std::optional<Rect> mask;   // clipping rectangle in the parent's coordinates
};

struct Symbol {
  std::string name;
  std::string file;  // the art file that defined it, for error messages
  int frames = 1;
  std::vector<std::pair<std::string, int>> labels;  // sorted by frame
  std::vector<Placement> children;                  // stacking order, bottom first
  std::set<int> stops;  // a playing clip stops when it arrives on one of these frames
  bool loop = false;    // a playing clip goes on from frame 1 after its last frame
  bool autoplay = false;
  bool mouse = true;

  int frameOf(const std::string& label) const {
    for (auto& [n, f] : labels)
      if (n == label) return f;
    return 0;
  }
  // The label standing on the frame, or the last one before it ("" if none).
  std::string labelAt(int frame) const {
    std::string out;
    for (auto& [n, f] : labels) {
      if (f > frame) break;
      out = n;
    }
    return out;
  }
};

}  // namespace display
