/*
 * Holds pictures as tightly packed 32-bit ARGB words, row after row, and moves them between SDL
 * surfaces, image files and WebP. Loading goes through the same copy as a live surface, so both
 * end in one layout and can be compared or hashed alike. An empty image stands for failure when
 * reading; saving returns false with a message instead.
 */
#include "tools/walkthrough/image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <webp/encode.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace walkthrough {

Image Image::of(SDL_Surface* s) {
  Image im;
  if (!s || s->format->BytesPerPixel != 4) return im;
  im.w = s->w;
  im.h = s->h;
  im.px.resize(size_t(im.w) * im.h);
  SDL_LockSurface(s);
  // Copied row by row because a surface's pitch may be wider than its pixels.
  for (int y = 0; y < im.h; ++y)
    std::memcpy(&im.px[size_t(y) * im.w], static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch, size_t(im.w) * 4);
  SDL_UnlockSurface(s);
  return im;
}

Image Image::load(const std::string& file) {
  Image im;
  SDL_Surface* raw = IMG_Load(file.c_str());
  if (!raw) return im;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  im = of(s);
  SDL_FreeSurface(s);
  return im;
}

// Rounds outwards so partly covered pixels are kept: x 10.4 with width 20.2 takes columns 10 up to
// 31, 21 in all. The far edge is clamped to no less than the near one, so a rectangle outside the
// picture gives size zero, not a negative one.
Image Image::cropped(display::Rect r) const {
  int x0 = std::clamp(int(std::floor(r.x)), 0, w), y0 = std::clamp(int(std::floor(r.y)), 0, h);
  int x1 = std::clamp(int(std::ceil(r.x + r.w)), x0, w), y1 = std::clamp(int(std::ceil(r.y + r.h)), y0, h);
  Image out;
  out.w = x1 - x0;
  out.h = y1 - y0;
  out.px.resize(size_t(out.w) * out.h);
  for (int y = 0; y < out.h; ++y)
    std::copy_n(&px[size_t(y0 + y) * w + x0], out.w, &out.px[size_t(y) * out.w]);
  return out;
}

// The size is mixed in first, so the same pixels as 2 by 8 and as 4 by 4 start from different
// values.
uint64_t Image::hash() const {
  uint64_t h = 1469598103934665603ull ^ (uint64_t(w) << 32 | uint32_t(this->h));
  for (uint32_t p : px) {
    h ^= p;
    h *= 1099511628211ull;
  }
  return h;
}

bool Image::saveWebp(const std::string& file, std::string& error, int quality) const {
  if (empty()) {
    error = "nothing to write to " + file;
    return false;
  }
  std::error_code ec;
  auto dir = std::filesystem::path(file).parent_path();
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  WebPConfig config;
  WebPPicture pic;
  if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, float(quality)) || !WebPPictureInit(&pic)) {
    error = "libwebp does not start";
    return false;
  }
  config.method = 4;
  config.alpha_quality = 90;
  pic.use_argb = 1;
  pic.width = w;
  pic.height = h;
  WebPMemoryWriter mem;
  WebPMemoryWriterInit(&mem);
  pic.writer = WebPMemoryWrite;
  pic.custom_ptr = &mem;
  // ARGB words are libwebp's own layout: no copy to convert.
  bool ok = WebPPictureImportBGRA(&pic, reinterpret_cast<const uint8_t*>(px.data()), w * 4) && WebPEncode(&config, &pic);
  WebPPictureFree(&pic);
  if (ok) {
    FILE* out = std::fopen(file.c_str(), "wb");
    ok = out && std::fwrite(mem.mem, 1, mem.size, out) == mem.size;
    // The close is on the left so it runs even after a failed write, and its own result counts
    // because buffered bytes may only reach the disk then.
    if (out) ok = std::fclose(out) == 0 && ok;
  }
  WebPMemoryWriterClear(&mem);
  if (!ok) error = "cannot write " + file;
  return ok;
}

// Recovers transparency from one drawing made over black and over white. A channel of 64 over
// black and 191 over white differs by 127, so alpha is 128 and the colour is 64 * 255 / 128 = 127.
Image withAlpha(const Image& black, const Image& white) {
  Image out = black;
  for (size_t i = 0; i < out.px.size() && i < white.px.size(); ++i) {
    uint32_t b = black.px[i], wt = white.px[i];
    // Over black a pixel is a·C, over white a·C + (1 − a)·255: the difference is what shows through.
    int diff = 0;
    for (int sh : {16, 8, 0}) diff = std::max(diff, int((wt >> sh) & 255) - int((b >> sh) & 255));
    int a = std::clamp(255 - diff, 0, 255);
    uint32_t px = uint32_t(a) << 24;
    // At alpha 0 there is no colour to recover, and the division would be by zero; the pixel stays
    // fully clear.
    if (a > 0)
      for (int sh : {16, 8, 0}) px |= uint32_t(std::min(255, int((b >> sh) & 255) * 255 / a)) << sh;
    out.px[i] = px;
  }
  return out;
}

}  // namespace walkthrough
