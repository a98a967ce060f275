#include "platform/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <spdlog/spdlog.h>

namespace platform {

using display::Clip;
using display::Matrix;
using display::Placement;
using display::Rect;

namespace {

constexpr double kMaxScreens = 4;  // the largest raster, in screens each way

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

SDL_Texture* rasterise(SDL_Renderer* r, const std::string& svg, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!s) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  SDL_FreeSurface(s);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  return t;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* r, const display::ArtLibrary& art, double sx, double sy)
    : r_(r), art_(art), sx_(sx), sy_(sy) {
  if (!TTF_WasInit()) TTF_Init();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, 0xFFFFFFFF);
  white_.tex = SDL_CreateTextureFromSurface(r_, s);
  white_.w = white_.h = 1;
  SDL_SetTextureBlendMode(white_.tex, SDL_BLENDMODE_BLEND);
  SDL_FreeSurface(s);
  // A soft white ring for the tap ripple.
  const int n = 64;
  SDL_Surface* ring = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<Uint32*>(ring->pixels);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      double d = std::hypot(x + 0.5 - n / 2.0, y + 0.5 - n / 2.0) / (n / 2.0);
      // a white ring with a thin dark rim, so that it shows on light and dark art alike
      double white = std::clamp(1.0 - std::abs(d - 0.78) / 0.12, 0.0, 1.0);
      double dark = std::clamp(1.0 - std::abs(d - 0.93) / 0.06, 0.0, 1.0) * 0.6;
      Uint32 colour = white >= dark ? 0xFFFFFF : 0x2B2118;
      px[y * (ring->pitch / 4) + x] = (Uint32(std::max(white, dark) * 255) << 24) | colour;
    }
  ring_.tex = SDL_CreateTextureFromSurface(r_, ring);
  ring_.w = ring_.h = n;
  SDL_SetTextureBlendMode(ring_.tex, SDL_BLENDMODE_BLEND);
  SDL_FreeSurface(ring);
}

Renderer::~Renderer() {
  dropTextures();
  if (white_.tex) SDL_DestroyTexture(white_.tex);
  if (ring_.tex) SDL_DestroyTexture(ring_.tex);
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
}

void Renderer::dropTextures() {
  for (auto& [k, t] : pictures_) SDL_DestroyTexture(t.tex);
  for (auto& [k, t] : texts_) SDL_DestroyTexture(t.tex);
  pictures_.clear();
  texts_.clear();
}

void Renderer::setScale(double sx, double sy) {
  if (std::abs(sx - sx_) < 1e-6 && std::abs(sy - sy_) < 1e-6) return;
  sx_ = sx;
  sy_ = sy;
  dropTextures();
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
  fonts_.clear();
}

std::string Renderer::checkPictures() {
  for (auto& [rel, p] : art_.pictures()) {
    SDL_Texture* t = rasterise(r_, slurp(p.file), 8, 8);
    if (!t) return p.file + ": the picture cannot be drawn (" + SDL_GetError() + ")";
    SDL_DestroyTexture(t);
  }
  return {};
}

Renderer::Tex* Renderer::picture(const display::Picture& p, const Matrix& m) {
  // Rasterise once per whole-number zoom (a fly-in at scale 2 gets a sharp copy too).
  double zoom = std::max(m.scaleX() / sx_, m.scaleY() / sy_);
  int bucket = std::clamp(static_cast<int>(std::ceil(zoom - 0.05)), 1, 4);
  auto key = std::make_pair(&p, bucket);
  auto it = pictures_.find(key);
  if (it != pictures_.end()) return it->second.tex ? &it->second : nullptr;
  // No raster larger than a few screens: a picture that is itself larger (an SVG of 30000 units)
  // is reported and left out rather than take gigabytes; a zoomed one is rasterised smaller and
  // stretched.
  const double maxW = kMaxScreens * 800 * sx_, maxH = kMaxScreens * 480 * sy_;
  if (!(p.box.w * sx_ <= maxW && p.box.h * sy_ <= maxH)) {
    spdlog::warn("[art] picture {} is {} × {} units, larger than {} screens: it is not drawn", p.file, p.box.w,
                 p.box.h, kMaxScreens);
    pictures_[key] = Tex{};
    return nullptr;
  }
  const double fit = std::min({1.0, maxW / (p.box.w * sx_ * bucket), maxH / (p.box.h * sy_ * bucket)});
  int w = std::max(1, static_cast<int>(std::lround(p.box.w * sx_ * bucket * fit)));
  int h = std::max(1, static_cast<int>(std::lround(p.box.h * sy_ * bucket * fit)));
  Tex t{rasterise(r_, slurp(p.file), w, h), w, h};
  if (!t.tex) spdlog::error("[art] picture {} cannot be drawn: {}", p.file, SDL_GetError());
  auto& slot = pictures_[key] = t;
  return slot.tex ? &slot : nullptr;
}

TTF_Font* Renderer::font(const std::string& name, int px) {
  auto key = std::make_pair(name, px);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = nullptr;
  auto file = art_.fonts().find(name);
  if (file != art_.fonts().end()) f = TTF_OpenFont(file->second.c_str(), px);
  if (!f) spdlog::error("[art] font {} at {} px cannot be opened: {}", name, px, TTF_GetError());
  fonts_[key] = f;
  return f;
}

Renderer::Tex* Renderer::text(const Clip& c, const display::TextStyle& s) {
  if (c.text().empty()) return nullptr;
  int px = std::max(4, static_cast<int>(std::lround(s.size * sy_)));
  uint32_t argb = s.color;
  std::string key = s.font + "|" + std::to_string(px) + "|" + std::to_string(argb) + "|" +
                    (s.wrap ? std::to_string(static_cast<int>(s.width * sx_)) : "-") + "|" + c.text();
  auto it = texts_.find(key);
  if (it != texts_.end()) return it->second.tex ? &it->second : nullptr;
  Tex t;
  if (TTF_Font* f = font(s.font, px)) {
    SDL_Color col{Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), 255};
    SDL_Surface* surf = s.wrap ? TTF_RenderUTF8_Blended_Wrapped(f, c.text().c_str(), col,
                                                                 static_cast<Uint32>(s.width * sx_))
                               : TTF_RenderUTF8_Blended(f, c.text().c_str(), col);
    if (surf) {
      t.tex = SDL_CreateTextureFromSurface(r_, surf);
      t.w = surf->w;
      t.h = surf->h;
      SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
      SDL_FreeSurface(surf);
    }
  }
  auto& slot = texts_[key] = t;
  return slot.tex ? &slot : nullptr;
}

// Draws a texture into the local rectangle under matrix m (device pixels).
void Renderer::drawTexture(SDL_Texture* t, const Rect& local, const Matrix& m0, double alpha, bool pressed,
                           const std::optional<display::Glow>& glow) {
  Matrix m = m0;
  Rect box = local;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  if (m.a * m.d - m.b * m.c < 0) {  // mirrored: draw the box mirrored under an unmirrored matrix
    m = m * Matrix{-1, 0, 0, 1, 0, 0};
    box.x = -local.x - local.w;
    flip = SDL_FLIP_HORIZONTAL;
  }
  display::Point p0 = m.apply({box.x, box.y});
  SDL_FRect dst{float(p0.x), float(p0.y), float(box.w * m.scaleX()), float(box.h * m.scaleY())};
  SDL_FPoint centre{0, 0};
  double angle = m.rotationDeg();
  if (glow) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_ADD);
    SDL_SetTextureColorMod(t, Uint8(glow->color >> 16), Uint8(glow->color >> 8), Uint8(glow->color));
    SDL_SetTextureAlphaMod(t, Uint8(std::clamp(alpha * glow->alpha * 70, 0.0, 255.0)));
    double rad = std::max(2.0, glow->blurX * 0.3 * sx_);
    for (int ring = 1; ring <= 2; ++ring)
      for (int k = 0; k < 8; ++k) {
        double a = k * M_PI / 4;
        SDL_FRect d = dst;
        d.x += float(std::cos(a) * rad * ring / 2);
        d.y += float(std::sin(a) * rad * ring / 2);
        SDL_RenderCopyExF(r_, t, nullptr, &d, angle, &centre, flip);
      }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  }
  Uint8 shade = pressed ? 190 : 255;
  SDL_SetTextureColorMod(t, shade, shade, shade);
  SDL_SetTextureAlphaMod(t, Uint8(std::clamp(alpha * 255.0, 0.0, 255.0)));
  SDL_RenderCopyExF(r_, t, nullptr, &dst, angle, &centre, flip);
}

void Renderer::drawContent(const Clip& c, const Matrix& m, const Inherited& in) {
  const Placement* p = c.placement();
  if (!p) return;
  double alpha = in.alpha;
  bool pressed = in.pressed;
  std::optional<display::Glow> glow;
  if (in.glow) glow = *in.glow;
  switch (p->kind) {
    case Placement::Kind::Picture:
      if (p->picture)
        if (Tex* t = picture(*p->picture, m)) drawTexture(t->tex, p->picture->box, m, alpha, pressed, glow);
      break;
    case Placement::Kind::Text:
      if (Tex* t = text(c, p->text)) {
        double w = t->w / sx_, h = t->h / sy_;
        double x = 0;
        if (p->text.align == display::Align::Centre) x = (p->text.width - w) / 2;
        if (p->text.align == display::Align::Right) x = p->text.width - w;
        drawTexture(t->tex, Rect{x, 0, w, h}, m, alpha, pressed, glow);
      }
      break;
    case Placement::Kind::Shape:
      if (p->fill) {
        uint32_t f = *p->fill;
        SDL_SetTextureColorMod(white_.tex, Uint8(f >> 16), Uint8(f >> 8), Uint8(f));
        double a = alpha * ((f >> 24) / 255.0);
        SDL_SetTextureAlphaMod(white_.tex, Uint8(std::clamp(a * 255.0, 0.0, 255.0)));
        display::Point p0 = m.apply({p->rect.x, p->rect.y});
        SDL_FRect dst{float(p0.x), float(p0.y), float(p->rect.w * m.scaleX()), float(p->rect.h * m.scaleY())};
        SDL_FPoint centre{0, 0};
        SDL_RenderCopyExF(r_, white_.tex, nullptr, &dst, m.rotationDeg(), &centre, SDL_FLIP_NONE);
      }
      break;
    case Placement::Kind::Clip: break;
  }
}

void Renderer::drawClip(const Clip& c, const Matrix& parent, Inherited in, const void* clipRectV) {
  if (!c.visible()) return;
  in.alpha *= c.alpha();
  if (in.alpha <= 0.001) return;
  in.pressed = in.pressed || c.pressedLook;
  if (c.glow()) in.glow = &*c.glow();
  const SDL_Rect* clipRect = static_cast<const SDL_Rect*>(clipRectV);
  SDL_Rect own{};
  if (c.mask()) {
    Rect d = parent.mapRect(*c.mask());
    own = SDL_Rect{int(std::floor(d.x)), int(std::floor(d.y)), int(std::ceil(d.w)), int(std::ceil(d.h))};
    if (clipRect) {
      SDL_Rect both;
      if (!SDL_IntersectRect(clipRect, &own, &both)) return;
      own = both;
    }
    SDL_RenderSetClipRect(r_, &own);
    clipRect = &own;
  }
  Matrix m = parent * c.localMatrix();
  drawContent(c, m, in);
  for (auto& ch : c.children()) drawClip(*ch, m, in, clipRect);
  if (c.mask()) SDL_RenderSetClipRect(r_, static_cast<const SDL_Rect*>(clipRectV));
}

void Renderer::draw(display::Stage& stage) {
  SDL_RenderSetClipRect(r_, nullptr);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
  Matrix device{sx_, 0, 0, sy_, 0, 0};
  drawClip(stage.root(), device, Inherited{}, nullptr);
  SDL_RenderSetClipRect(r_, nullptr);
  drawTapRipple(stage);
}

// Every tap shows where it landed: a ring that widens and fades for a third of a second.
void Renderer::drawTapRipple(display::Stage& stage) {
  constexpr double kMs = 330;
  double t = (stage.now() - stage.lastPressAt()) / kMs;
  if (t < 0 || t >= 1 || !ring_.tex) return;
  double radius = 10 + 26 * t;
  display::Point p = stage.lastPress();
  SDL_FRect dst{float((p.x - radius) * sx_), float((p.y - radius) * sy_), float(2 * radius * sx_),
                float(2 * radius * sy_)};
  SDL_SetTextureAlphaMod(ring_.tex, Uint8(255 * (1 - t * t)));
  SDL_RenderCopyF(r_, ring_.tex, nullptr, &dst);
}

}  // namespace platform
