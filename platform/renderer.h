#pragma once
// Executes draw lists (platform/draw_list.h) on an SDL_Renderer: a window's, or a software
// renderer on a surface for the headless driver and screenshots. Pictures come from
// PictureTextures, texts from TextTextures; shapes, the glow and the tap ripple are drawn here.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/art_library.h"
#include "display/stage.h"
#include "platform/draw_list.h"
#include "platform/picture_textures.h"
#include "platform/text_textures.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class Renderer {
 public:
  struct Options {
    // Rasterise new picture sizes on a thread of their own and draw the nearest copy meanwhile
    // (a window); without it every picture is drawn at its exact size at once (shots).
    bool background = false;
    // Keep the last frame in a texture and redraw only the part of it that changed, then copy
    // it to the screen (a window: a twinkle or a ticking clock costs little more than the copy).
    bool retained = false;
  };
  // scaleX, scaleY: device pixels per stage unit.
  Renderer(SDL_Renderer* r, const display::ArtLibrary& art, double scaleX = 1, double scaleY = 1);
  Renderer(SDL_Renderer* r, const display::ArtLibrary& art, double scaleX, double scaleY, Options options);
  ~Renderer();
  // Textures made for the old scale stay until the new ones are ready.
  void setScale(double sx, double sy);
  DrawList list(display::Stage& stage);  // what the stage shows now, covered parts left out
  void draw(display::Stage& stage);      // clears and draws; the caller presents
  // Draws only when the frame differs from the last one drawn (or a picture of it got sharper);
  // false when nothing was drawn and the last frame still stands.
  bool drawIfChanged(display::Stage& stage);
  void execute(const DrawList& list);
  // Rasterises every picture at a tiny size; returns the first that fails, "" when all load.
  std::string checkPictures();
  size_t cachedTextures() const { return pictures_.count() + texts_.count(); }
  size_t pictureBytes() const { return pictures_.bytes(); }
  bool rasterising() const { return pictures_.busy(); }
  bool tapRipples = true;  // off for still pictures, where a fading ring would read as a mark
  // Rasterises on the side what the next view or close-up would show (with a background
  // thread), once per still screen.
  void prepareUpcoming(display::Stage& stage);

 private:
  void drawTexture(SDL_Texture* t, const display::Rect& local, const DrawItem& item, bool exact);
  void drawItem(const DrawItem& item);
  void drawRipple(const DrawItem& item);
  bool setClip(const std::optional<DeviceRect>& clip);  // false: the clip leaves nothing to draw
  void executeIn(const DrawList& list, const DeviceRect& area);
  bool retainedTarget();  // the frame texture at the output's size; false when there is none

  SDL_Renderer* r_;
  const display::ArtLibrary& art_;
  double sx_, sy_;
  PictureTextures pictures_;
  TextTextures texts_;
  SDL_Texture* white_ = nullptr;
  SDL_Texture* ring_ = nullptr;
  uint64_t frame_ = 0;
  std::optional<DeviceRect> clip_;
  bool clipSet_ = false;
  DrawList last_;
  bool drawn_ = false;
  bool prepared_ = false;  // the upcoming pictures of the screen as it stands were asked for
  bool retained_ = false;
  SDL_Texture* frameTex_ = nullptr;
  int frameW_ = 0, frameH_ = 0;
  std::optional<DeviceRect> area_;  // what this frame redraws; clips are cut to it
};

}  // namespace platform
