#include "platform/window_front_end.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <vector>

#include <spdlog/spdlog.h>

#include "display/stage.h"
#include "platform/front_events.h"
#include "platform/renderer.h"
#include "platform/service_factory.h"
#include "shell/game.h"
#include "shell/main_class.h"

namespace platform {

namespace {

constexpr int kMaxCatchUpFrames = 5;  // after a stall the clock does not race to make up time

bool saveWindowFrame(SDL_Renderer* r, int w, int h, const std::string& file) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
  // A frame that came back all black was not drawn.
  bool drawn = false;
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

}  // namespace

int runWindowed(const display::ArtLibrary& art, const game::SceneTables& scenes, const WindowOptions& options) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_Window* window = SDL_CreateWindow("Four Rooms: Escape", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1000, 600,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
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
    Renderer renderer(sdl, art, sx, sy);
    if (std::string bad = renderer.checkPictures(); !bad.empty()) {
      std::fprintf(stderr, "%s\n", bad.c_str());
      code = 1;
    } else {
      OwnedServices owned = makeServices({.arch = options.arch, .ads = options.ads});
      Services services = owned.view();
      display::Stage stage(art.fps());
      if (owned.adScreen) owned.adScreen->attach(stage, art);
      game::Game game(stage, art, scenes, services, options.saveDir);
      game.start();
      stage.run([&] { services.device.invoke.emit(); });
      SDL_Cursor* arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
      SDL_Cursor* hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
      FrontFilter filter;
      Uint64 last = SDL_GetPerformanceCounter();
      double pending = 0;
      bool running = true;
      while (running) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
          int w = 0, h = 0;
          SDL_GetWindowSize(window, &w, &h);
          auto fe = translate(e, {w, h});
          if (!fe || !filter.pass(*fe)) continue;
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
            case FrontEvent::Kind::Quit:
              game.quit();
              running = false;
              break;
            case FrontEvent::Kind::Resize: {
              auto [nx, ny] = scale();
              renderer.setScale(nx, ny);
              break;
            }
          }
        }
        if (!running || services.device.exitRequested()) break;
        services.network.poll();
        services.sound.poll();
        Uint64 now = SDL_GetPerformanceCounter();
        pending += double(now - last) * 1000.0 / double(SDL_GetPerformanceFrequency());
        last = now;
        int frames = 0;
        while (pending >= stage.frameMs() && frames < kMaxCatchUpFrames) {
          stage.tick();
          pending -= stage.frameMs();
          ++frames;
        }
        if (frames == kMaxCatchUpFrames) pending = 0;
        SDL_SetCursor(stage.handCursorAt(stage.mouse()) ? hand : arrow);
        renderer.draw(stage);
        if (!options.titleShot.empty() && game.main.screenLabel() == "a2") {
          int pw = 0, ph = 0;
          SDL_GetRendererOutputSize(sdl, &pw, &ph);
          if (!saveWindowFrame(sdl, pw, ph, options.titleShot)) {
            std::fprintf(stderr, "the title screen's frame could not be read back: %s\n", SDL_GetError());
            code = 1;
          }
          game.quit();
          break;
        }
        SDL_RenderPresent(sdl);
        if (frames == 0) SDL_Delay(2);
      }
      SDL_FreeCursor(arrow);
      SDL_FreeCursor(hand);
      if (owned.adScreen) owned.adScreen->detach();
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return code;
}

}  // namespace platform
