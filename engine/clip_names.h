#pragma once
// The class-level names of a level's clip references: LEVEL12_FRAMEMC4_SUB18_M18 (spot 18's
// close-up on view 4 of level one), LEVEL1_INNERWINDOWMC_IN2 (page 2), … Built in one place.
#include <string>

namespace game {

struct ClipRef {
  int view = 0;        // LEVEL<tag>_FRAMEMC<view>; 0 with spot 0: the level clip
  int spot = 0;        // _SUB<spot>
  bool inner = false;  // _M<spot>: the spot's close-up
  bool window = false; // LEVEL<tag>_INNERWINDOWMC instead
  int page = 0;        // _IN<page>
};

inline std::string refName(const std::string& tag, const ClipRef& r) {
  std::string n = "LEVEL" + tag;
  if (r.window) return n + "_INNERWINDOWMC" + (r.page ? "_IN" + std::to_string(r.page) : "");
  n += "_FRAMEMC";
  if (r.view) n += std::to_string(r.view);
  if (r.spot) n += "_SUB" + std::to_string(r.spot);
  if (r.inner) n += "_M" + std::to_string(r.spot);
  return n;
}

}  // namespace game
