// The floor the game is measured against: a bare SDL2 program that shows one 800 × 480 texture
// in a window of the game's size, presented 30 times a second. It prints when its first frame
// was drawn, as the game does with --log info.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  int seconds = argc > 1 ? std::atoi(argv[1]) : 0;  // 0: until the window is closed
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1000, 600,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!r && w) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  if (!r) return 1;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 800; ++x) px[y * (s->pitch / 4) + x] = 0xFF000000u | ((x * 255 / 800) << 16) | ((y * 255 / 480) << 8) | 0x60;
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  SDL_FreeSurface(s);
  Uint32 start = SDL_GetTicks(), next = start;
  bool first = true, running = true;
  while (running) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) running = false;
    SDL_RenderClear(r);
    SDL_RenderCopy(r, t, nullptr, nullptr);
    SDL_RenderPresent(r);
    if (first) {
      std::printf("first frame drawn %u ms after start\n", SDL_GetTicks());
      std::fflush(stdout);
      first = false;
    }
    next += 33;
    Uint32 now = SDL_GetTicks();
    if (next > now) SDL_Delay(next - now);
    else next = now;
    if (seconds > 0 && now - start > Uint32(seconds) * 1000) running = false;
  }
  SDL_DestroyTexture(t);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
