// Rasterises an SVG file onto a square or oblong PNG, for the web build's icons:
//   svg-png icon.svg 512 512 icon-512.png
#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/picture_textures.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: svg-png IN.svg WIDTH HEIGHT OUT.png\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::ostringstream svg;
  svg << in.rdbuf();
  if (!in) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  SDL_Surface* s = platform::rasteriseSvg(svg.str(), std::stoi(argv[2]), std::stoi(argv[3]));
  if (!s || IMG_SavePNG(s, argv[4]) != 0) {
    std::cerr << argv[1] << ": " << SDL_GetError() << "\n";
    return 1;
  }
  SDL_FreeSurface(s);
  return 0;
}
