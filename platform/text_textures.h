#pragma once
// Text fields as textures, rendered once per text, font, size and colour. A clock or a score
// makes a new text every second, so the cache is bounded: texts not drawn lately go first.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "display/art_library.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {

class TextTextures {
 public:
  static constexpr size_t kKeep = 64;  // texts kept beyond those on screen

  struct Tex {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
  };
  TextTextures(SDL_Renderer* r, const display::ArtLibrary& art);
  ~TextTextures();
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;

  // The text in the style at `scaleX`, `scaleY` device pixels per unit; null when it has no pixels.
  const Tex* get(const std::string& text, const display::TextStyle& s, double scaleX, double scaleY, uint64_t frame);
  void trim(uint64_t frame);  // keeps what `frame` drew and the kKeep drawn last before it
  size_t count() const { return texts_.size(); }

 private:
  struct Entry {
    Tex t;
    uint64_t used = 0;
  };
  TTF_Font* font(const std::string& name, int px);

  SDL_Renderer* r_;
  const display::ArtLibrary& art_;
  std::unordered_map<std::string, Entry> texts_;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace platform
