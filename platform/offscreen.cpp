/*
 * Draws the stage in software onto an SDL surface in memory and can save that picture as PNG. The
 * constructor builds surface, software renderer and Renderer in turn, each only if the one before
 * it was made. A failure leaves renderer_ empty, and the drawing methods test for that.
 */
#include "platform/offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "platform/renderer.h"

namespace platform {

Offscreen::Offscreen(const display::ArtLibrary& art) : Offscreen(art, 800, 480) {}

Offscreen::Offscreen(const display::ArtLibrary& art, int w, int h, bool background) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
  if (sdl_)
    renderer_ = std::make_unique<Renderer>(sdl_, art, w / display::Stage::kWidth, h / display::Stage::kHeight,
                                           Renderer::Options{.background = background});
}

Offscreen::~Offscreen() {
  // Taken down in the reverse order of making: the Renderer uses sdl_, and sdl_ draws into
  // surface_.
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
}

void Offscreen::draw(display::Stage& stage) {
  if (!renderer_) return;
  renderer_->draw(stage);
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
  std::error_code ec;
  auto dir = std::filesystem::path(file).parent_path();
  // A failure to make the folder is not reported here, since saving the file then fails and gives
  // the reason.
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  if (IMG_SavePNG(surface_, file.c_str()) != 0) {
    error = "cannot write " + file + ": " + SDL_GetError();
    return false;
  }
  return true;
}

}  // namespace platform
