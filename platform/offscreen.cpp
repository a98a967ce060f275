/*
 * Draws the stage with a software renderer into a surface in memory and can save that surface as a
 * PNG. The constructor builds a chain of surface, SDL renderer and Renderer, and a failed link
 * leaves the later ones null, which the drawing methods test for. A shot draws, presents, encodes
 * into memory and only then opens the file.
 */
#include "platform/offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/renderer.h"

namespace platform {

namespace {

// The PNG in memory, so that writing it to the file can be checked to the last byte.
bool encodePng(SDL_Surface* surface, std::vector<unsigned char>& png) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return false;
  struct Sink {
    std::vector<unsigned char>* bytes;
    size_t at = 0;
  } sink{&png};
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &sink;
  rw->size = [](SDL_RWops* c) -> Sint64 { return static_cast<Sink*>(c->hidden.unknown.data1)->bytes->size(); };
  rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
    Sink& k = *static_cast<Sink*>(c->hidden.unknown.data1);
    const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(k.at) : Sint64(k.bytes->size());
    if (base + offset < 0) return -1;
    // The position may lie past the end; the next write fills the gap by resizing.
    k.at = static_cast<size_t>(base + offset);
    return Sint64(k.at);
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* c, const void* from, size_t size, size_t n) -> size_t {
    Sink& k = *static_cast<Sink*>(c->hidden.unknown.data1);
    const size_t bytes = size * n;
    // Grows only when the write passes the end: with 100 bytes and position 90, writing 20 makes
    // 110 and overwrites the last 10.
    if (k.bytes->size() < k.at + bytes) k.bytes->resize(k.at + bytes);
    std::memcpy(k.bytes->data() + k.at, from, bytes);
    k.at += bytes;
    return n;
  };
  // Only the SDL_RWops is freed; the bytes belong to the caller's vector.
  rw->close = [](SDL_RWops* c) -> int {
    SDL_FreeRW(c);
    return 0;
  };
  // With freedst set, SDL_image closes the stream itself, so it must not be closed again here.
  return IMG_SavePNG_RW(surface, rw, /*freedst=*/1) == 0 && !png.empty();
}

}  // namespace

Offscreen::Offscreen(const display::ArtLibrary& art) : Offscreen(art, 800, 480) {}

Offscreen::Offscreen(const display::ArtLibrary& art, int w, int h, bool background) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
  if (sdl_)
    renderer_ = std::make_unique<Renderer>(sdl_, art, w / display::Stage::kWidth, h / display::Stage::kHeight,
                                           Renderer::Options{.background = background});
}

Offscreen::~Offscreen() {
  // The Renderer goes first, because its textures belong to sdl_, and the surface last, because
  // sdl_ draws into it.
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
}

void Offscreen::draw(display::Stage& stage) {
  if (!renderer_) return;
  renderer_->draw(stage);
  // Presenting flushes SDL's queued drawing, so the surface holds the finished picture afterwards.
  SDL_RenderPresent(sdl_);
}

void Offscreen::setTapRipples(bool on) {
  if (renderer_) renderer_->tapRipples = on;
}

std::string Offscreen::checkPictures() { return renderer_ ? renderer_->checkPictures() : "no software renderer"; }

bool Offscreen::shot(display::Stage& stage, const std::string& file, std::string& error) {
  if (!renderer_) {
    error = std::string("no software renderer: ") + SDL_GetError();
    return false;
  }
  renderer_->draw(stage);
  SDL_RenderPresent(sdl_);
  std::vector<unsigned char> png;
  if (!encodePng(surface_, png)) {
    error = "cannot make a picture of the stage: " + std::string(SDL_GetError());
    return false;
  }
  std::error_code ec;
  auto dir = std::filesystem::path(file).parent_path();
  // A failure here is not reported by itself: it goes into ec, and opening the file then fails
  // with the reason.
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  // A shot that does not reach the disk whole is no shot: a cut-short file is removed.
  FILE* out = std::fopen(file.c_str(), "wb");
  int failure = out ? 0 : errno;
  // A short write may leave errno at 0; EIO then makes sure it still counts as a failure.
  if (out && std::fwrite(png.data(), 1, png.size(), out) != png.size()) failure = errno ? errno : EIO;
  // Closing writes out what is still buffered, so it can fail too; an earlier failure keeps its
  // own reason.
  if (out && std::fclose(out) != 0 && !failure) failure = errno ? errno : EIO;
  if (!failure) return true;
  error = "cannot write " + file + ": " + std::strerror(failure);
  if (out) std::filesystem::remove(file, ec);
  return false;
}

}  // namespace platform
