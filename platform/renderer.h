#pragma once
// Draws the stage from cached textures: SVG pictures rasterised once at the device's scale,
// text fields rendered once per text, filled shapes. Works on any SDL_Renderer (a window's,
// or a software renderer on a surface for the headless driver and screenshots).
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "display/art_library.h"
#include "display/stage.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace platform {

class Renderer {
 public:
  // scaleX, scaleY: device pixels per stage unit.
  Renderer(SDL_Renderer* r, const display::ArtLibrary& art, double scaleX = 1, double scaleY = 1);
  ~Renderer();
  void setScale(double sx, double sy);  // drops textures rasterised for the old scale
  void draw(display::Stage& stage);     // clears and draws; the caller presents
  // Rasterises every picture at a tiny size once; returns the first that fails, "" when all load.
  std::string checkPictures();
  size_t cachedTextures() const { return pictures_.size() + texts_.size(); }
  bool tapRipples = true;  // off for still pictures, where a fading ring would read as a mark

 private:
  struct Tex {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
  };
  // What a clip passes on to its subtree while the tree is drawn.
  struct Inherited {
    double alpha = 1;
    bool pressed = false;
    const display::Glow* glow = nullptr;
  };
  void drawClip(const display::Clip& c, const display::Matrix& parent, Inherited in, const void* clipRect);
  void drawContent(const display::Clip& c, const display::Matrix& m, const Inherited& in);
  void drawTexture(SDL_Texture* t, const display::Rect& local, const display::Matrix& m, double alpha,
                   bool pressed, const std::optional<display::Glow>& glow);
  Tex* picture(const display::Picture& p, const display::Matrix& m);
  Tex* text(const display::Clip& c, const display::TextStyle& s);
  TTF_Font* font(const std::string& name, int px);
  void dropTextures();
  void drawTapRipple(display::Stage& stage);

  SDL_Renderer* r_;
  const display::ArtLibrary& art_;
  double sx_, sy_;
  std::map<std::pair<const display::Picture*, int>, Tex> pictures_;  // picture, raster size bucket
  std::map<std::string, Tex> texts_;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  Tex white_;
  Tex ring_;
};

}  // namespace platform
