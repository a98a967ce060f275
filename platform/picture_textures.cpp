#include "platform/picture_textures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

#include <spdlog/spdlog.h>

namespace platform {

std::string sizedSvg(const std::string& svg, int w, int h) {
  size_t open = svg.find("<svg");
  if (open == std::string::npos) return svg;
  size_t close = svg.find('>', open);
  if (close == std::string::npos) return svg;
  // The white space required before the name keeps attributes such as stroke-width out of the
  // match.
  static const std::regex sizing(R"re(\s(width|height|preserveAspectRatio)\s*=\s*("[^"]*"|'[^']*'))re");
  std::string tag = std::regex_replace(svg.substr(open, close - open), sizing, "");
  // With "none" the picture fills w × h even when its own proportions differ.
  tag += " width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" preserveAspectRatio=\"none\"";
  return svg.substr(0, open) + tag + svg.substr(close);
}

SDL_Surface* rasteriseSvg(const std::string& svg, int w, int h) {
  std::string doc = sizedSvg(svg, w, h);
  // SDL reads straight from doc without copying it, so doc must live until the close below. The
  // SVG loader does not close rw itself.
  SDL_RWops* rw = SDL_RWFromConstMem(doc.data(), static_cast<int>(doc.size()));
  SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw) SDL_RWclose(rw);
  return s;
}

bool surfaceOpaque(SDL_Surface* s) {
  const SDL_PixelFormat* f = s->format;
  if (!f->Amask) return true;
  // Pixels of another size are not examined; "not opaque" is the answer that claims nothing.
  if (f->BytesPerPixel != 4) return false;
  for (int y = 0; y < s->h; ++y) {
    // Rows are pitch bytes apart, which can be more than the width times four.
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & f->Amask) != f->Amask) return false;
  }
  return true;
}

namespace {

constexpr double kMaxScreens = 4;  // the largest picture drawn, in screens each way

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// How far a copy of w × h is from the wanted size; a larger copy is preferred to a smaller one.
double distance(int w, int h, int W, int H) {
  // Logarithms make twice the size and half the size equally far. For a wanted 100 × 100, a copy
  // of 200 × 200 scores about 1.39; one of 50 × 50 scores the same, doubled to 2.77, so the larger
  // wins. No size may be zero.
  double d = std::abs(std::log(double(w) / W)) + std::abs(std::log(double(h) / H));
  return w < W || h < H ? d * 2 : d;
}

}  // namespace

PictureTextures::PictureTextures(SDL_Renderer* r, bool background) : r_(r), background_(background) {
  // Two rasterisers: after a resize a screenful of pictures is sharp again in half the time,
  // and the frames, drawn on the main thread, keep a core of their own.
  if (background_)
    for (int i = 0; i < kWorkers; ++i) workers_.emplace_back([this] { work(); });
}

PictureTextures::~PictureTextures() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  for (auto& w : workers_) w.join();
  for (auto& d : done_) SDL_FreeSurface(d.s);
  for (auto& [p, slot] : slots_)
    for (auto& e : slot.sizes) SDL_DestroyTexture(e.t.tex);
}

std::shared_ptr<const std::string> PictureTextures::document(const display::Picture& p) {
  // Read from disk once. The shared pointer lets a queued job hold the text while the worker draws
  // from it.
  auto& doc = docs_[&p];
  if (!doc) doc = std::make_shared<const std::string>(slurp(p.file));
  return doc;
}

// Takes over the surface and frees it whether or not a texture comes of it. The pointer returned
// is good only until the slot's list of sizes changes.
PictureTextures::Entry* PictureTextures::add(const display::Picture& p, int w, int h, SDL_Surface* s, uint64_t frame) {
  opaque_[&p] = surfaceOpaque(s);
  SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s);
  SDL_FreeSurface(s);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  Slot& slot = slots_[&p];
  slot.sizes.push_back({{t, w, h}, frame});
  bytes_ += size_t(w) * h * 4;
  return &slot.sizes.back();
}

const PictureTextures::Tex* PictureTextures::get(const display::Picture& p, int w, int h, uint64_t frame) {
  w = std::clamp(w, 1, 8192);
  h = std::clamp(h, 1, 8192);
  Slot& slot = slots_[&p];
  if (slot.failed) return nullptr;
  // A picture that is itself larger than a few screens (an SVG of 30000 units) is reported and
  // left out rather than take gigabytes.
  if (!(p.box.w <= kMaxScreens * 800 && p.box.h <= kMaxScreens * 480)) {
    spdlog::warn("[art] picture {} is {} × {} units, larger than {} screens: it is not drawn", p.file, p.box.w,
                 p.box.h, kMaxScreens);
    slot.failed = true;
    return nullptr;
  }
  // A size asked for twice running has come to rest (not a frame of a zoom or a resize).
  bool resting = slot.lastW == w && slot.lastH == h && slot.lastFrame + 1 >= frame;
  if (rescaledFrame_ && *rescaledFrame_ == 0) rescaledFrame_ = frame;
  resting = resting || rescaledFrame_ == frame;
  if (slot.lastFrame != frame) {
    slot.lastW = w;
    slot.lastH = h;
    slot.lastFrame = frame;
  }
  Entry* best = nullptr;
  for (auto& e : slot.sizes) {
    if (e.t.w == w && e.t.h == h) {
      e.used = frame;
      return &e.t;
    }
    if (!best || distance(e.t.w, e.t.h, w, h) < distance(best->t.w, best->t.h, w, h)) best = &e;
  }
  if (best && background_) {
    if (resting) request(p, w, h, false);
    best->used = frame;
    return &best->t;
  }
  SDL_Surface* s = rasteriseSvg(*document(p), w, h);
  if (!s) {
    spdlog::error("[art] picture {} cannot be drawn: {}", p.file, SDL_GetError());
    slot.failed = true;
    return nullptr;
  }
  Entry* e = add(p, w, h, s, frame);
  return e ? &e->t : nullptr;
}

void PictureTextures::request(const display::Picture& p, int w, int h, bool ahead) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto& want = wanted_[&p];
  if (want == std::make_pair(w, h)) return;  // on its way
  want = {w, h};
  (ahead ? aheadJobs_ : jobs_).push_back({&p, document(p), w, h});
  // What a frame asks for waits until the frame is drawn: rasterising beside it would slow it.
  if (ahead) wake_.notify_one();
}

void PictureTextures::startWork() {
  if (background_) wake_.notify_all();
}

void PictureTextures::rescaled() {
  rescaledFrame_ = 0;
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& job : aheadJobs_)
    if (auto it = wanted_.find(job.p); it != wanted_.end() && it->second == std::make_pair(job.w, job.h))
      wanted_.erase(it);
  aheadJobs_.clear();
  prepared_.clear();
  preparing_ = 0;
}

void PictureTextures::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || !jobs_.empty() || !aheadJobs_.empty(); });
    if (stop_) return;
    auto& queue = jobs_.empty() ? aheadJobs_ : jobs_;
    Job job = std::move(queue.front());
    queue.pop_front();
    // A size that a later request replaced is not drawn.
    auto want = wanted_.find(job.p);
    if (want == wanted_.end() || want->second != std::make_pair(job.w, job.h)) continue;
    ++inHand_;
    lock.unlock();
    SDL_Surface* s = rasteriseSvg(*job.svg, job.w, job.h);
    lock.lock();
    --inHand_;
    if (s) done_.push_back({job.p, job.w, job.h, s});
    if (auto it = wanted_.find(job.p); it != wanted_.end() && it->second == std::make_pair(job.w, job.h))
      wanted_.erase(it);
  }
}

void PictureTextures::prepare(const display::Picture& p, int w, int h) {
  if (!background_) return;
  w = std::clamp(w, 1, 8192);
  h = std::clamp(h, 1, 8192);
  // Made ahead once only, and only into room the budget has to spare: what is on screen comes first.
  if (!prepared_.insert({&p, w, h}).second) return;
  size_t bytes = size_t(w) * h * 4;
  if (bytes_ + preparing_ + bytes > budget_ / 4 * 3) return;
  Slot& slot = slots_[&p];
  if (slot.failed) return;
  for (auto& e : slot.sizes)
    if (e.t.w == w && e.t.h == h) return;
  preparing_ += bytes;
  request(p, w, h, true);
}

std::vector<const display::Picture*> PictureTextures::collect(uint64_t frame) {
  std::vector<Done> done;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    done.swap(done_);
  }
  std::vector<const display::Picture*> shown;
  preparing_ = 0;  // what was asked ahead has arrived or been dropped by a later request
  for (auto& d : done) {
    Slot& slot = slots_[d.p];
    if (slot.lastFrame == frame && frame > 0) shown.push_back(d.p);
    add(*d.p, d.w, d.h, d.s, slot.lastFrame);
    // The copy of the size last drawn replaces the others; one made ahead stands beside them.
    if (slot.lastW != d.w || slot.lastH != d.h) continue;
    std::erase_if(slot.sizes, [&](Entry& e) {
      if (e.t.w == d.w && e.t.h == d.h) return false;
      SDL_DestroyTexture(e.t.tex);
      bytes_ -= size_t(e.t.w) * e.t.h * 4;
      return true;
    });
  }
  return shown;
}

void PictureTextures::trim(uint64_t frame) {
  while (bytes_ > budget_) {
    Slot* from = nullptr;
    size_t at = 0;
    // Only copies used before this frame can be chosen, so the total may stay above the budget
    // when everything is on screen.
    uint64_t oldest = frame;
    for (auto& [p, slot] : slots_)
      for (size_t i = 0; i < slot.sizes.size(); ++i)
        if (slot.sizes[i].used < oldest) {
          oldest = slot.sizes[i].used;
          from = &slot;
          at = i;
        }
    if (!from) return;  // all of it is on screen now
    Entry& e = from->sizes[at];
    SDL_DestroyTexture(e.t.tex);
    bytes_ -= size_t(e.t.w) * e.t.h * 4;
    from->sizes.erase(from->sizes.begin() + at);
  }
}

bool PictureTextures::opaque(const display::Picture& p) const {
  // Known only once a copy has been made; until then the answer is false.
  auto it = opaque_.find(&p);
  return it != opaque_.end() && it->second;
}

size_t PictureTextures::count() const {
  size_t n = 0;
  for (auto& [p, slot] : slots_) n += slot.sizes.size();
  return n;
}

bool PictureTextures::busy() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return !jobs_.empty() || !aheadJobs_.empty() || inHand_ > 0;
}

}  // namespace platform
