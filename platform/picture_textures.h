#pragma once
// The pictures as textures of one SDL renderer, each rasterised at the exact device size it is
// drawn at (both axes on their own, so an exact-fit stretch never re-stretches it). A size that
// is still changing (a picture in a zoom tween) is drawn from the nearest copy at hand; with a
// background thread, new sizes (a resize, a picture that came to rest) are rasterised there
// while the old copy is drawn scaled, those on screen first. The textures are bounded by a byte budget: what was not
// drawn for longest goes first.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <set>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "display/symbol.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace platform {

// An SVG document that draws its viewBox onto exactly w × h pixels (the aspect ratio given up).
std::string sizedSvg(const std::string& svg, int w, int h);
// Rasterises the document at w × h; null (SDL_GetError says why) when it cannot be drawn.
SDL_Surface* rasteriseSvg(const std::string& svg, int w, int h);
// Every pixel of the surface fully opaque.
bool surfaceOpaque(SDL_Surface* s);

class PictureTextures {
 public:
  struct Tex {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
  };

  static constexpr int kWorkers = 2;  // background rasterisers
  PictureTextures(SDL_Renderer* r, bool background);
  ~PictureTextures();
  PictureTextures(const PictureTextures&) = delete;
  PictureTextures& operator=(const PictureTextures&) = delete;

  // The texture to draw the picture with at w × h device pixels this frame; null when it cannot
  // be drawn at all. `frame` counts the front end's draws.
  const Tex* get(const display::Picture& p, int w, int h, uint64_t frame);
  // The frame is drawn: the rasterisers set to work on the sizes it asked for.
  void startWork();
  // Takes in what the background thread finished; returns the pictures drawn in `frame` that
  // got their exact copy.
  std::vector<const display::Picture*> collect(uint64_t frame);
  // Rasterises the picture at that size on the side, unless a copy of it is at hand or on its
  // way (only with a background thread).
  void prepare(const display::Picture& p, int w, int h);
  // Drops the least recently drawn textures beyond the budget (never one drawn in `frame`).
  void trim(uint64_t frame);
  void setBudget(size_t bytes) { budget_ = bytes; }
  // The output's scale changed: the pictures asked for ahead and not begun are dropped (the
  // scale they were for is gone), and those of the next frame are queued at once at their new
  // sizes, which come to rest with the resize.
  void rescaled();
  bool opaque(const display::Picture& p) const;
  size_t bytes() const { return bytes_; }
  size_t count() const;
  bool busy() const;  // the background thread has work queued or in hand

 private:
  struct Entry {
    Tex t;
    uint64_t used = 0;
  };
  struct Slot {
    std::vector<Entry> sizes;
    int lastW = 0, lastH = 0;      // the size asked for at the last draw
    uint64_t lastFrame = 0;
    bool failed = false;
  };
  struct Job {
    const display::Picture* p;
    std::shared_ptr<const std::string> svg;
    int w, h;
  };
  struct Done {
    const display::Picture* p;
    int w, h;
    SDL_Surface* s;
  };
  std::shared_ptr<const std::string> document(const display::Picture& p);
  Entry* add(const display::Picture& p, int w, int h, SDL_Surface* s, uint64_t frame);
  // Queues the picture at that size: what is on screen before anything asked for ahead.
  void request(const display::Picture& p, int w, int h, bool ahead);
  void work();

  SDL_Renderer* r_;
  std::unordered_map<const display::Picture*, Slot> slots_;
  std::unordered_map<const display::Picture*, std::shared_ptr<const std::string>> docs_;
  std::unordered_map<const display::Picture*, bool> opaque_;
  size_t bytes_ = 0, budget_ = 256u << 20;
  std::set<std::tuple<const display::Picture*, int, int>> prepared_;  // asked for ahead, once each
  size_t preparing_ = 0;  // bytes asked for ahead and not arrived yet
  std::optional<uint64_t> rescaledFrame_;  // the first frame drawn after a rescale (0: to come)

  bool background_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;       // pictures on screen, in the order they were drawn
  std::deque<Job> aheadJobs_;  // pictures of what may come next
  std::vector<Done> done_;
  std::unordered_map<const display::Picture*, std::pair<int, int>> wanted_;
  int inHand_ = 0;
  bool stop_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace platform
