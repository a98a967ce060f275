/*
 * Turns the stage into a list of draw items and paints them through SDL, with pictures and texts
 * taken from caches keyed to the frame number. In retained mode the frame lives in a texture: the
 * new list is compared with the last one, only the changed areas are repainted, and the texture is
 * copied to the output. Otherwise a changed list is painted whole. Every paint advances the frame
 * number first and trims the caches last, so that what was just drawn is kept.
 */
#include "platform/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace platform {

using display::Matrix;
using display::Rect;

namespace {

// One white pixel, stretched to any box; colour modulation multiplies it, so the tint comes out as
// the exact fill colour.
SDL_Texture* solidWhite(SDL_Renderer* r) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, 0xFFFFFFFF);
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_FreeSurface(s);
  return t;
}

// A soft white ring with a thin dark rim, so that it shows on light and dark art alike.
SDL_Texture* ring(SDL_Renderer* r) {
  const int n = 64;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Distance of the pixel's centre from the ring's centre, in radii: near 0 in the middle, 1
      // at the edge.
      double d = std::hypot(x + 0.5 - n / 2.0, y + 0.5 - n / 2.0) / (n / 2.0);
      // White is full at 0.78 and gone at 0.66 and 0.90; the dark rim peaks at 0.93 with 0.6 and
      // is gone at 0.87 and 0.99. The stronger of the two gives the pixel its colour and alpha.
      double white = std::clamp(1.0 - std::abs(d - 0.78) / 0.12, 0.0, 1.0);
      double dark = std::clamp(1.0 - std::abs(d - 0.93) / 0.06, 0.0, 1.0) * 0.6;
      Uint32 colour = white >= dark ? 0xFFFFFF : 0x2B2118;
      px[y * (s->pitch / 4) + x] = (Uint32(std::max(white, dark) * 255) << 24) | colour;
    }
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_FreeSurface(s);
  return t;
}

Uint8 byte(double v) { return Uint8(std::clamp(v * 255.0, 0.0, 255.0)); }

}  // namespace

Renderer::Renderer(SDL_Renderer* r, const display::ArtLibrary& art, double sx, double sy)
    : Renderer(r, art, sx, sy, Options{}) {}

Renderer::Renderer(SDL_Renderer* r, const display::ArtLibrary& art, double sx, double sy, Options options)
    : r_(r), art_(art), sx_(sx), sy_(sy), pictures_(r, options.background), texts_(r, art),
      retained_(options.retained) {
  white_ = solidWhite(r_);
  ring_ = ring(r_);
  setScale(sx, sy);
}

Renderer::~Renderer() {
  if (frameTex_) SDL_DestroyTexture(frameTex_);
  if (white_) SDL_DestroyTexture(white_);
  if (ring_) SDL_DestroyTexture(ring_);
}

void Renderer::setScale(double sx, double sy) {
  sx_ = sx;
  sy_ = sy;
  // Room for a view and its close-ups at this size (layers of a few screens each).
  size_t screen = size_t(display::Stage::kWidth * sx * display::Stage::kHeight * sy * 4);
  // On an 800 × 480 stage at scale 1, six screens are about 9 MB, so the 48 MiB floor holds; at
  // scale 3 they are about 83 MB and set the budget.
  pictures_.setBudget(std::max<size_t>(48u << 20, screen * 6));
}

std::string Renderer::checkPictures() {
  for (auto& [rel, p] : art_.pictures()) {
    std::ifstream in(p.file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A tiny size is enough to learn whether the document can be drawn. The first failure ends the
    // check; an empty result means every picture passed.
    SDL_Surface* s = rasteriseSvg(text.str(), 8, 8);
    if (!s) return p.file + ": the picture cannot be drawn (" + SDL_GetError() + ")";
    SDL_FreeSurface(s);
  }
  return {};
}

DrawList Renderer::list(display::Stage& stage) {
  // A picture's opacity is known only once it has been rasterised; until then it counts as not
  // opaque, and what lies under it is drawn too.
  return buildDrawList(stage, sx_, sy_, [this](const display::Picture& p) { return pictures_.opaque(p); });
}

void Renderer::draw(display::Stage& stage) {
  if (retained_) {
    drawn_ = false;  // all of it
    drawIfChanged(stage);
    return;
  }
  // Finished copies are taken in before the list is built, because they also settle the opacity
  // that the list asks about.
  pictures_.collect(frame_);
  last_ = list(stage);
  execute(last_);
  drawn_ = true;
}

// Runs once for each changed frame: drawIfChanged clears the flag when it paints, so calls while
// the stage stands still cost nothing.
void Renderer::prepareUpcoming(display::Stage& stage) {
  if (prepared_) return;
  prepared_ = true;
  for (auto& u : upcomingPictures(stage, sx_, sy_)) pictures_.prepare(*u.picture, u.w, u.h);
}

bool Renderer::drawIfChanged(display::Stage& stage) {
  bool sharper = pictures_.collect(frame_);
  DrawList now = list(stage);
  if (drawn_ && !sharper && now == last_) return false;
  prepared_ = false;
  // retainedTarget() must run before the next line reads drawn_: it clears that flag when it makes
  // a new texture, which has to be painted whole.
  if (retained_ && retainedTarget()) {
    bool whole = !drawn_ || sharper || now.scaleX != last_.scaleX || now.scaleY != last_.scaleY;
    std::vector<DeviceRect> areas = whole ? std::vector<DeviceRect>{{0, 0, frameW_, frameH_}}
                                          : changedAreas(last_, now, frameW_, frameH_);
    SDL_SetRenderTarget(r_, frameTex_);
    // Advanced once for all the areas, so a picture used in several of them counts as drawn in the
    // same frame.
    ++frame_;
    for (auto& area : areas) executeIn(now, area);
    // Pictures outside the changed areas keep an older frame number and may be dropped when over
    // budget; their pixels remain in the frame texture.
    pictures_.trim(frame_);
    texts_.trim(frame_);
    SDL_SetRenderTarget(r_, nullptr);
    // The copy must cover the whole output, so no clip may remain on it.
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_RenderCopy(r_, frameTex_, nullptr, nullptr);
  } else {
    execute(now);
  }
  last_ = std::move(now);
  drawn_ = true;
  return true;
}

// Makes sure the frame texture matches the output's size. When it cannot be made, retained mode is
// switched off for good and the caller paints whole frames.
bool Renderer::retainedTarget() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r_, &w, &h);
  if (frameTex_ && w == frameW_ && h == frameH_) return true;
  if (frameTex_) SDL_DestroyTexture(frameTex_);
  frameTex_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  frameW_ = w;
  frameH_ = h;
  drawn_ = false;
  if (!frameTex_) {
    retained_ = false;  // the renderer cannot draw into textures: whole frames it is
    return false;
  }
  // The copy replaces the output's pixels rather than blending with what was there.
  SDL_SetTextureBlendMode(frameTex_, SDL_BLENDMODE_NONE);
  return true;
}

// Redraws the area only: what lies in it, in order, over black.
void Renderer::executeIn(const DrawList& list, const DeviceRect& area) {
  if (area.w <= 0 || area.h <= 0) return;
  // Set before the first setClip, which confines every clip to this area while it is set.
  area_ = area;
  clipSet_ = false;
  setClip(std::nullopt);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_Rect fill{area.x, area.y, area.w, area.h};
  SDL_RenderFillRect(r_, &fill);
  Rect box{double(area.x), double(area.y), double(area.w), double(area.h)};
  // What lies under the topmost item that paints all of the area need not be drawn.
  size_t from = list.items.size();
  auto opaque = [this](const display::Picture& p) { return pictures_.opaque(p); };
  // Searches from the top down and stops one past the covering item, or at 0 when there is none.
  // With 10 items and item 6 covering the area, from stops at 7, steps back to 6, and items 6 to 9
  // are drawn.
  while (from > 0) {
    auto c = opaqueCover(list.items[from - 1], opaque);
    if (c && box.x >= c->x && box.y >= c->y && box.right() <= c->right() && box.bottom() <= c->bottom()) break;
    --from;
  }
  if (from > 0) --from;
  for (size_t i = from; i < list.items.size(); ++i) {
    const DrawItem& item = list.items[i];
    if (item.reach().intersects(box) && setClip(item.clip)) drawItem(item);
  }
  // Cleared before the last setClip, or the clip would be set to the area again instead of
  // removed.
  area_.reset();
  clipSet_ = false;
  setClip(std::nullopt);
}

// Returns false when nothing of the item can show, and the caller must then skip it, since SDL's
// clip has not been changed.
bool Renderer::setClip(const std::optional<DeviceRect>& clip0) {
  std::optional<DeviceRect> clip = clip0;
  if (area_) {  // a partial redraw: nothing outside its area
    DeviceRect a = *area_;
    if (clip) {
      // The overlap of both rectangles: area 0, 0, 100 × 100 and clip 80, 50, 40 × 40 give 80, 50,
      // 20 × 40.
      int l = std::max(a.x, clip->x), t = std::max(a.y, clip->y);
      int r = std::min(a.x + a.w, clip->x + clip->w), b = std::min(a.y + a.h, clip->y + clip->h);
      a = r > l && b > t ? DeviceRect{l, t, r - l, b - t} : DeviceRect{l, t, 0, 0};
    }
    clip = a;
  }
  // SDL takes an empty clipping rectangle for none at all: nothing is drawn instead.
  if (clip && (clip->w <= 0 || clip->h <= 0)) return false;
  // Spares SDL a repeated call. clip_ is trusted only while clipSet_ is true, so whoever changes
  // the target or area clears that flag first.
  if (clipSet_ && clip == clip_) return true;
  clip_ = clip;
  clipSet_ = true;
  if (clip) {
    SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
    SDL_RenderSetClipRect(r_, &r);
  } else {
    SDL_RenderSetClipRect(r_, nullptr);
  }
  return true;
}

void Renderer::execute(const DrawList& list) {
  ++frame_;
  clipSet_ = false;
  setClip(std::nullopt);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
  for (auto& item : list.items)
    if (setClip(item.clip)) drawItem(item);
  setClip(std::nullopt);
  pictures_.trim(frame_);
  texts_.trim(frame_);
}

void Renderer::drawItem(const DrawItem& item) {
  switch (item.kind) {
    case DrawItem::Kind::Picture: {
      // Device size in whole pixels, at least 1: a box 40.4 wide at scale 1.5 gives 61.
      int w = std::max(1, int(std::lround(item.box.w * item.m.scaleX())));
      int h = std::max(1, int(std::lround(item.box.h * item.m.scaleY())));
      // The cache may hand back the nearest size it has; only a copy of exactly the wanted size is
      // drawn without stretching.
      if (auto* t = pictures_.get(*item.picture, w, h, frame_)) drawTexture(t->tex, item.box, item, t->w == w && t->h == h);
      break;
    }
    case DrawItem::Kind::Text:
      if (auto* t = texts_.get(item.text, *item.style, sx_, sy_, frame_)) {
        // Set at the stage's height scale: stretched across with the stage, as everything is.
        double w = t->w / sy_, h = t->h / sy_;
        double x = 0;
        // In a field 200 wide, a text 150 wide starts at 25 when centred and at 50 when set right.
        if (item.style->align == display::Align::Centre) x = (item.style->width - w) / 2;
        if (item.style->align == display::Align::Right) x = item.style->width - w;
        drawTexture(t->tex, Rect{x, 0, w, h}, item, false);
      }
      break;
    case DrawItem::Kind::Shape: {
      uint32_t f = item.fill;
      SDL_SetTextureColorMod(white_, Uint8(f >> 16), Uint8(f >> 8), Uint8(f));
      SDL_SetTextureAlphaMod(white_, byte(item.alpha * ((f >> 24) / 255.0)));
      DrawItem plain = item;
      // The glow would replace the fill colour just set on white_, and drawTexture does not set it
      // back.
      plain.glow.reset();
      plain.pressed = false;
      drawTexture(white_, item.box, plain, false);
      SDL_SetTextureColorMod(white_, 255, 255, 255);
      break;
    }
    case DrawItem::Kind::Ripple:
      if (tapRipples) drawRipple(item);
      break;
  }
}

// Draws a texture into the local rectangle under the item's matrix.
void Renderer::drawTexture(SDL_Texture* t, const Rect& local, const DrawItem& item, bool exact) {
  Matrix m = item.m;
  Rect box = local;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  if (m.a * m.d - m.b * m.c < 0) {  // mirrored: draw the box mirrored under an unmirrored matrix
    // The extra mirroring is undone by moving the box: local x from 10 to 30 becomes -30 to -10,
    // which lands in the same place, and the flip turns the image round.
    m = m * Matrix{-1, 0, 0, 1, 0, 0};
    box.x = -local.x - local.w;
    flip = SDL_FLIP_HORIZONTAL;
  }
  display::Point p0 = m.apply({box.x, box.y});
  bool upright = m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0 && flip == SDL_FLIP_NONE;
  SDL_FRect dst{float(p0.x), float(p0.y), float(box.w * m.scaleX()), float(box.h * m.scaleY())};
  SDL_Rect whole{};
  if (upright) {
    // On whole pixels; a texture of exactly that size is copied, not stretched.
    int x0 = int(std::lround(p0.x)), y0 = int(std::lround(p0.y));
    int w = 0, h = 0;
    if (exact) {
      SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    } else {
      // Both edges are rounded, not the width: from 10.4 with width 20.4 the edges are 10 and 31.
      // A neighbour starting at 30.8 also begins at 31, so no gap opens.
      w = int(std::lround(p0.x + dst.w)) - x0;
      h = int(std::lround(p0.y + dst.h)) - y0;
    }
    whole = SDL_Rect{x0, y0, w, h};
  }
  // Rotation turns about the box's top left corner, because p0 is where the matrix puts that
  // corner.
  SDL_FPoint centre{0, 0};
  double angle = m.rotationDeg();
  auto copy = [&](float dx, float dy) {
    if (upright) {
      SDL_Rect d = whole;
      d.x += int(std::lround(dx));
      d.y += int(std::lround(dy));
      SDL_RenderCopy(r_, t, nullptr, &d);
    } else {
      SDL_FRect d = dst;
      d.x += dx;
      d.y += dy;
      SDL_RenderCopyExF(r_, t, nullptr, &d, angle, &centre, flip);
    }
  };
  if (item.glow) {
    const display::Glow& glow = *item.glow;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_ADD);
    SDL_SetTextureColorMod(t, Uint8(glow.color >> 16), Uint8(glow.color >> 8), Uint8(glow.color));
    // At most 70 of 255 for each copy, because the 16 copies overlap and add up.
    SDL_SetTextureAlphaMod(t, Uint8(std::clamp(item.alpha * glow.alpha * 70, 0.0, 255.0)));
    // Eight directions on two circles, at half and full radius: a blur of 20 at scale 1 gives
    // circles of 3 and 6 pixels.
    double rad = std::max(2.0, glow.blurX * 0.3 * sx_);
    for (int ring = 1; ring <= 2; ++ring)
      for (int k = 0; k < 8; ++k) {
        double a = k * M_PI / 4;
        copy(float(std::cos(a) * rad * ring / 2), float(std::sin(a) * rad * ring / 2));
      }
    // The texture is cached and drawn again later, so additive blending must not stay on it.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  }
  // white_ keeps the fill colour and alpha that drawItem gave it. Other textures are shared
  // between items, so both values are set afresh for each draw, which also clears the glow's tint.
  if (t != white_) {
    Uint8 shade = item.pressed ? 190 : 255;
    SDL_SetTextureColorMod(t, shade, shade, shade);
    SDL_SetTextureAlphaMod(t, byte(item.alpha));
  }
  copy(0, 0);
}

void Renderer::drawRipple(const DrawItem& item) {
  // For a ripple, the box holds the centre in x and y and the radius in w: centre 100, radius 20
  // and scale 2 give a left edge of 160 and a width of 80.
  double sx = item.m.a, sy = item.m.d, r = item.box.w;
  SDL_FRect dst{float((item.box.x - r) * sx), float((item.box.y - r) * sy), float(2 * r * sx), float(2 * r * sy)};
  SDL_SetTextureAlphaMod(ring_, byte(item.alpha));
  SDL_RenderCopyF(r_, ring_, nullptr, &dst);
}

}  // namespace platform
