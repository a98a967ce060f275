#pragma once
// Draws the stage into an 800 × 480 picture in memory, without a window: for the headless
// driver's shots and for art previews.
#include <memory>
#include <string>

#include "display/art_library.h"
#include "display/stage.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace platform {

class Renderer;

class Offscreen {
 public:
  explicit Offscreen(const display::ArtLibrary& art);
  // A picture of w × h device pixels (the stage stretched onto it); `background` as in Renderer.
  Offscreen(const display::ArtLibrary& art, int w, int h, bool background = false);
  Renderer& renderer() { return *renderer_; }
  ~Offscreen();
  // Draws the stage and writes it as PNG; false (with the reason in `error`) when it cannot.
  bool shot(display::Stage& stage, const std::string& file, std::string& error);
  std::string checkPictures();
  void draw(display::Stage& stage);  // into the picture in memory, nothing written
  SDL_Surface* surface() { return surface_; }  // the picture in memory (ARGB8888), for tools
  void setTapRipples(bool on);                 // drawn by default, as in the window

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace platform
