/*
 * Holds pictures as ARGB words, row after row with no padding, and moves them between SDL
 * surfaces, files and memory. Failures to read give an empty image, which saving then refuses with
 * a reason. Two opaque renders of one drawing can be combined into a single picture with alpha,
 * which is then cropped or written through libpng.
 */
#include "tools/walkthrough/image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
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
  // Rows are copied one by one because a surface's pitch may be wider than its pixels, while px
  // has no gaps.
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

Image Image::cropped(display::Rect r) const {
  // Edges round outward so partly covered pixels stay: x 10.4 with width 5.2 spans 10 to 16. The
  // far edge is clamped from the near one, so a size never goes negative.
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

uint64_t Image::hash() const {
  // The size seeds the hash, so the same pixels laid out as 2 by 3 and 3 by 2 start from different
  // values.
  uint64_t h = 1469598103934665603ull ^ (uint64_t(w) << 32 | uint32_t(this->h));
  for (uint32_t p : px) {
    h ^= p;
    h *= 1099511628211ull;
  }
  return h;
}

bool Image::savePng(const std::string& file, std::string& error, int level) const {
  if (empty()) {
    error = "nothing to write to " + file;
    return false;
  }
  std::error_code ec;
  auto dir = std::filesystem::path(file).parent_path();
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) {
    error = "cannot write " + file;
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = png && info;
  // libpng reports an error by jumping back here with a nonzero value; control then falls through
  // to the cleanup below.
  if (ok && setjmp(png_jmpbuf(png))) ok = false;
  else if (ok) {
    png_init_io(png, out);
    png_set_compression_level(png, level);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // ARGB words lie in memory as B, G, R, A (or A, R, G, B on a big-endian machine).
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
    png_set_swap_alpha(png);
#else
    png_set_bgr(png);
#endif
    for (int y = 0; y < h; ++y) png_write_row(png, reinterpret_cast<png_const_bytep>(&px[size_t(y) * w]));
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  // Closing comes first in the test so the file is closed even after an error, and a failed last
  // flush also counts as failure.
  ok = std::fclose(out) == 0 && ok;
  if (!ok) error = "cannot write " + file;
  return ok;
}

Image withAlpha(const Image& black, const Image& white) {
  Image out = black;
  for (size_t i = 0; i < out.px.size() && i < white.px.size(); ++i) {
    uint32_t b = black.px[i], wt = white.px[i];
    // Over black a pixel is a·C, over white a·C + (1 − a)·255: the difference is what shows through.
    int diff = 0;
    // Example: 128,0,0 over black and 255,127,127 over white differ by 127, so alpha is 128 and
    // red becomes 128 * 255 / 128 = 255.
    for (int sh : {16, 8, 0}) diff = std::max(diff, int((wt >> sh) & 255) - int((b >> sh) & 255));
    int a = std::clamp(255 - diff, 0, 255);
    uint32_t px = uint32_t(a) << 24;
    if (a > 0)
      for (int sh : {16, 8, 0}) px |= uint32_t(std::min(255, int((b >> sh) & 255) * 255 / a)) << sh;
    out.px[i] = px;
  }
  return out;
}

}  // namespace walkthrough
