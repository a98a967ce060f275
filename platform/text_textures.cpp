/*
 * Turns strings into textures in two cached steps: a font is opened per name and pixel size, then
 * the text is rendered with it and stored under a key of everything that shapes its pixels. Each
 * lookup stamps the entry with the caller's frame number, and trimming uses these stamps to evict
 * the longest unused. A returned pointer leads into the cache, so it holds only until a trim drops
 * that entry.
 */
#include "platform/text_textures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <spdlog/spdlog.h>

namespace platform {

TextTextures::TextTextures(SDL_Renderer* r, const display::ArtLibrary& art) : r_(r), art_(art) {
  if (!TTF_WasInit()) TTF_Init();
}

TextTextures::~TextTextures() {
  for (auto& [k, e] : texts_) SDL_DestroyTexture(e.t.tex);
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
}

// A failed open is stored as null too, so each name and size is tried and logged once.
TTF_Font* TextTextures::font(const std::string& name, int px) {
  auto key = std::make_pair(name, px);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = nullptr;
  auto file = art_.fonts().find(name);
  if (file != art_.fonts().end()) f = TTF_OpenFont(file->second.c_str(), px);
  if (!f) spdlog::error("[art] font {} at {} px cannot be opened: {}", name, px, TTF_GetError());
  fonts_[key] = f;
  return f;
}

const TextTextures::Tex* TextTextures::get(const std::string& text, const display::TextStyle& s, double sx, double sy,
                                           uint64_t frame) {
  if (text.empty()) return nullptr;
  // Text is part of the stage: set at its height scale and stretched across with it (the
  // renderer), so that the lines break where they break at 800 x 480.
  int px = std::max(4, static_cast<int>(std::lround(s.size * sy)));
  // The height scale applies here too: a width of 200 at sy 1.5 wraps at 300 pixels, whatever sx
  // is.
  int wrap = s.wrap ? static_cast<int>(s.width * sy) : -1;
  std::string key = s.font + "|" + std::to_string(px) + "|" + std::to_string(s.color) + "|" + std::to_string(wrap) +
                    "|" + text;
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.used = frame;
    return it->second.t.tex ? &it->second.t : nullptr;
  }
  Entry e;
  e.used = frame;
  if (TTF_Font* f = font(s.font, px)) {
    uint32_t argb = s.color;
    SDL_Color col{Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), 255};
    SDL_Surface* surf = s.wrap ? TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), col, static_cast<Uint32>(wrap))
                               : TTF_RenderUTF8_Blended(f, text.c_str(), col);
    if (surf) {
      e.t.tex = SDL_CreateTextureFromSurface(r_, surf);
      e.t.w = surf->w;
      e.t.h = surf->h;
      SDL_SetTextureBlendMode(e.t.tex, SDL_BLENDMODE_BLEND);
      SDL_FreeSurface(surf);
    }
  }
  // Stored even without a texture, so a text that failed to render is not retried every frame.
  auto& slot = texts_[key] = e;
  return slot.t.tex ? &slot.t : nullptr;
}

void TextTextures::trim(uint64_t frame) {
  size_t onScreen = 0;
  for (auto& [k, e] : texts_) onScreen += e.used == frame;
  if (texts_.size() <= onScreen + kKeep) return;
  std::vector<std::pair<uint64_t, const std::string*>> old;
  for (auto& [k, e] : texts_)
    if (e.used != frame) old.emplace_back(e.used, &k);
  std::sort(old.begin(), old.end());
  // With 100 texts, 10 of them on screen, 100 - 10 - 64 = 26 go.
  size_t drop = texts_.size() - onScreen - kKeep;
  // Keys are copied because erasing an entry destroys the string that old points to.
  std::vector<std::string> gone;
  for (size_t i = 0; i < drop && i < old.size(); ++i) gone.push_back(*old[i].second);
  for (auto& k : gone) {
    auto it = texts_.find(k);
    SDL_DestroyTexture(it->second.t.tex);
    texts_.erase(it);
  }
}

}  // namespace platform
