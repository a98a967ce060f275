/*
 * Draws clips on a fresh stage and returns them as a transparent picture. The parts are spread
 * around the stage's middle, rendered once over black and once over white, and the two renders
 * give the alpha before the crop.
 */
#include "tools/walkthrough/pictures.h"

#include <algorithm>
#include <cmath>

#include "display/stage.h"
#include "platform/offscreen.h"

namespace walkthrough {

namespace {
constexpr int kPlayOutFrames = 45;  // longer than any roll or twinkle a picture could be caught in
constexpr double kMargin = 4;

// Full-stage shape in one opaque colour, with the mouse off.
display::Symbol backdropSymbol(uint32_t argb) {
  display::Symbol s;
  s.name = "walkthrough-backdrop";
  display::Placement p;
  p.kind = display::Placement::Kind::Shape;
  p.rect = {0, 0, display::Stage::kWidth, display::Stage::kHeight};
  p.fill = argb;
  p.mouse = false;
  s.children.push_back(p);
  return s;
}
}  // namespace

ClipPictures::Part ClipPictures::partOf(const display::Clip& c) {
  display::Matrix m = c.globalMatrix();
  // The scale loses its sign, so a mirrored clip is drawn unmirrored.
  return {c.symbol(), c.currentFrame(), m.apply({0, 0}), std::abs(m.scaleX())};
}

Image ClipPictures::drawOver(const std::vector<Part>& parts, uint32_t backdrop, display::Rect& box) {
  display::Stage stage(art_.fps());
  display::Symbol back = backdropSymbol(backdrop);
  // Added first so that it lies behind the parts.
  stage.root().addChild(display::Clip::create(stage, &back));
  std::vector<display::ClipPtr> clips;
  for (auto& p : parts) {
    auto c = display::Clip::create(stage, p.symbol);
    c->setPosition(p.at.x, p.at.y);
    c->setScale(p.scale);
    stage.root().addChild(c);
    clips.push_back(c);
  }
  // Frames are set once all clips are on the stage; the ticks after it let nested animations
  // finish.
  stage.run([&] {
    for (size_t i = 0; i < clips.size(); ++i) clips[i]->gotoAndStop(parts[i].frame);
  });
  for (int i = 0; i < kPlayOutFrames; ++i) stage.tick();
  box = {};
  for (auto& c : clips) box = box.united(c->bounds());
  offscreen_.draw(stage);
  return Image::of(offscreen_.surface());
}

Image ClipPictures::draw(std::vector<Part> parts, double zoom) {
  if (parts.empty()) return {};
  // Lay the parts out around the stage's middle at the zoom, keeping their places to each other.
  double l = parts[0].at.x, r = l, t = parts[0].at.y, b = t;
  for (auto& p : parts) {
    l = std::min(l, p.at.x), r = std::max(r, p.at.x);
    t = std::min(t, p.at.y), b = std::max(b, p.at.y);
  }
  // Example: parts at x 100 and 140 with zoom 2 land 40 left and 40 right of the middle.
  display::Point mid{(l + r) / 2, (t + b) / 2};
  for (auto& p : parts) {
    p.at = {display::Stage::kWidth / 2 + (p.at.x - mid.x) * zoom, display::Stage::kHeight / 2 + (p.at.y - mid.y) * zoom};
    p.scale *= zoom;
  }
  display::Rect box;
  // Both renders must use the same parts, as alpha is computed pixel by pixel; box comes out of
  // each alike.
  Image black = drawOver(parts, 0xFF000000, box);
  Image white = drawOver(parts, 0xFFFFFFFF, box);
  box = {box.x - kMargin, box.y - kMargin, box.w + 2 * kMargin, box.h + 2 * kMargin};
  return withAlpha(black, white).cropped(box);
}

}  // namespace walkthrough
