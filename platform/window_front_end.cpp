#include "platform/window_front_end.h"

#include <SDL.h>
#include <SDL_image.h>

#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include <spdlog/spdlog.h>

#include "display/stage.h"
#include "platform/frame_pacer.h"
#include "platform/front_events.h"
#include "platform/renderer.h"
#include "platform/service_factory.h"
#include "shell/game.h"
#include "shell/main_class.h"

namespace platform {

namespace {

// Reads back what the renderer has drawn but not yet presented, so it has to run before
// SDL_RenderPresent, after which the back buffer's content is no longer dependable.
bool saveWindowFrame(SDL_Renderer* r, int w, int h, const std::string& file) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
  // A frame that came back all black was not drawn.
  bool drawn = false;
  // Every seventh pixel each way is enough to find a picture: a row 1000 wide takes 143 samples.
  // The pitch is in bytes, hence the division by 4, and the mask leaves out alpha, since opaque
  // black would otherwise count as drawn.
  for (int y = 0; ok && y < h && !drawn; y += 7)
    for (int x = 0; x < w; x += 7)
      if ((static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFF) != 0) {
        drawn = true;
        break;
      }
  ok = ok && drawn && IMG_SavePNG(s, file.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

// The renderer draws with OpenGL, and the OpenGL it has is a software rasteriser.
bool openGlWithoutGpu(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r, &info) != 0 || std::string_view(info.name).find("opengl") == std::string_view::npos)
    return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(0x1F01) : nullptr;  // GL_RENDERER
  if (!name) return false;
  std::string_view gl(reinterpret_cast<const char*>(name));
  for (std::string_view soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
    if (gl.find(soft) != std::string_view::npos) return true;
  return false;
}

}  // namespace

int runWindowed(const display::ArtLibrary& art, const game::SceneTables& scenes, const WindowOptions& options) {
#if defined(__GLIBC__)
  // Pictures come and go as pixel buffers of megabytes, made on the rasteriser's thread: each
  // goes straight back to the system when freed, or the heap keeps growing with the holes.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  // SDL's software renderer presents through the window's own surface (on X11 shared memory)
  // rather than through an OpenGL texture, which on a machine without a GPU costs several
  // times the whole frame; SDL_FRAMEBUFFER_ACCELERATION in the environment still decides.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  SDL_Window* window = SDL_CreateWindow("Four Rooms: Escape", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1000, 600,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (sdl && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && openGlWithoutGpu(sdl)) {
    // OpenGL drawn by the processor (Mesa's llvmpipe, a machine without a GPU) costs several
    // times what SDL's own software renderer on the window's surface does for the same frames.
    SDL_DestroyRenderer(sdl);
    sdl = nullptr;
  }
  if (!sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl) {
    std::fprintf(stderr, "cannot draw in the window: %s\n", SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }
  int code = 0;
  {
    auto scale = [&] {
      int pw = 0, ph = 0;
      SDL_GetRendererOutputSize(sdl, &pw, &ph);
      return std::pair<double, double>(pw / display::Stage::kWidth, ph / display::Stage::kHeight);
    };
    auto [sx, sy] = scale();
    // The software renderer draws straight into the window's surface, which keeps its pixels:
    // only the parts that changed are drawn and presented. Others draw into a frame texture.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl, &info);
    bool onSurface = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    spdlog::info("[window] drawing with SDL's {} renderer{}", info.name, onSurface ? " on the window's surface" : "");
    Renderer renderer(sdl, art, sx, sy, {.background = true, .retained = !onSurface, .keepsOutput = onSurface});
    auto present = [&] {
      if (!onSurface) return SDL_RenderPresent(sdl);
      SDL_RenderFlush(sdl);
      std::vector<SDL_Rect> rects;
      for (auto& a : renderer.presentAreas()) rects.push_back({a.x, a.y, a.w, a.h});
      if (SDL_UpdateWindowSurfaceRects(window, rects.data(), int(rects.size())) != 0) SDL_RenderPresent(sdl);
    };
    OwnedServices owned = makeServices({.arch = options.arch, .ads = options.ads, .dataRoot = options.dataRoot});
    Services services = owned.view();
    display::Stage stage(art.fps());
    if (owned.adScreen) owned.adScreen->attach(stage, art);
    game::Game game(stage, art, scenes, services, options.saveDir);
    game.start();
    stage.run([&] { services.device.invoke.emit(); });
    SDL_Cursor* arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    SDL_Cursor* hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    SDL_Cursor* shownCursor = nullptr;
    FrontFilter filter;
    FramePacer pacer(stage.frameMs());
    bool running = true, firstFrame = true, titleSeen = false;
    bool redraw = true;  // something outside the stage changed what the window shows
    SDL_Event e;
    bool have = false, pointed = true;
    while (running) {
      // The clock first: input that woke a sleep lands at the time it came, after the quiet
      // frames it interrupted.
      bool advanced = pacer.advance(stage, double(SDL_GetPerformanceCounter()) * 1000.0 /
                                               double(SDL_GetPerformanceFrequency()));
      while (have || SDL_PollEvent(&e)) {
        have = false;
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) redraw = true;
        auto fe = translate(e, {w, h});
        if (!fe || !filter.pass(*fe)) continue;
        pointed = pointed || fe->kind == FrontEvent::Kind::PointerMove || fe->kind == FrontEvent::Kind::PointerUp;
        switch (fe->kind) {
          case FrontEvent::Kind::PointerDown: stage.pointerDown(fe->at); break;
          case FrontEvent::Kind::PointerMove: stage.pointerMove(fe->at); break;
          case FrontEvent::Kind::PointerUp: stage.pointerUp(fe->at); break;
          case FrontEvent::Kind::Deactivate: stage.run([&] { services.device.deactivate.emit(); }); break;
          case FrontEvent::Kind::Activate:
            stage.run([&] {
              services.device.activate.emit();
              services.device.stageActivate.emit();
            });
            break;
          case FrontEvent::Kind::Back: stage.run([&] { services.device.keyDown.emit(Key::Back); }); break;
          case FrontEvent::Kind::Key: stage.run([&] { services.device.keyDown.emit(fe->key); }); break;
          case FrontEvent::Kind::Quit:
            game.quit();
            running = false;
            break;
          case FrontEvent::Kind::Resize: {
            auto [nx, ny] = scale();
            renderer.setScale(nx, ny);
            redraw = true;
            break;
          }
        }
      }
      if (!running || services.device.exitRequested()) break;
      services.network.poll();
      services.sound.poll();
      if (advanced || redraw || renderer.rasterising()) {
        bool drawn = redraw ? (renderer.draw(stage), true) : renderer.drawIfChanged(stage);
        redraw = false;
        if (!drawn) renderer.prepareUpcoming(stage);  // the screen stands still: the next one's pictures
        pacer.drew(drawn);
        if (drawn && firstFrame) {
          spdlog::info("[window] first frame drawn {} ms after start", SDL_GetTicks());
          firstFrame = false;
        }
        if (!titleSeen && game.main.screenLabel() == "a2") {
          titleSeen = true;
          spdlog::info("[window] title screen drawn {} ms after start", SDL_GetTicks());
          if (!options.titleShot.empty()) {
            if (!drawn) renderer.draw(stage);
            int pw = 0, ph = 0;
            SDL_GetRendererOutputSize(sdl, &pw, &ph);
            if (!saveWindowFrame(sdl, pw, ph, options.titleShot)) {
              std::fprintf(stderr, "the title screen's frame could not be read back: %s\n", SDL_GetError());
              code = 1;
            }
            game.quit();
            break;
          }
        }
        if (drawn) present();
      }
      if (pointed || advanced) {
        SDL_Cursor* want = stage.handCursorAt(stage.mouse()) ? hand : arrow;
        if (want != shownCursor) SDL_SetCursor(shownCursor = want);
        pointed = false;
      }
      // Sleep until the next frame, or longer while nothing moves; any input wakes it.
      double wait = pacer.waitMs(stage, renderer.rasterising());
      if (wait > 0) have = SDL_WaitEventTimeout(&e, int(std::ceil(wait))) == 1;
    }
    SDL_FreeCursor(arrow);
    SDL_FreeCursor(hand);
    if (owned.adScreen) owned.adScreen->detach();
  }
  SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return code;
}

}  // namespace platform
