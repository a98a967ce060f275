/*
 * Draws the simulated ads as clips on the attached stage and runs their waits and countdown on
 * that stage's timers. The display tree owns the clips and this class only watches them through
 * weak pointers, so an ad counts as showing for as long as its clip lives. The close button and
 * the countdown both end in closeFullScreen, which hands control back through the stored callback.
 */
#include "platform/ads_screen.h"

#include <spdlog/spdlog.h>

#include "display/art_library.h"
#include "display/stage.h"

namespace platform {

namespace {
constexpr double kBannerX = 166, kBannerY = 436;  // the strip the screen layout keeps free
}

void AdScreen::attach(display::Stage& stage, const display::ArtLibrary& art) {
  detach();
  stage_ = &stage;
  art_ = &art;
}

void AdScreen::detach() {
  if (stage_) {
    for (int id : waits_) stage_->timers().clear(id);
    stage_->timers().clear(countdown_);
    for (auto* w : {&banner_, &full_})
      if (auto c = w->lock(); c && c->parent()) c->parent()->removeChild(c.get());
  }
  waits_.clear();
  countdown_ = 0;
  banner_.reset();
  full_.reset();
  // The callback is dropped without being called, so an ad cut off here never reports that it
  // closed.
  closed_ = nullptr;
  stage_ = nullptr;
  art_ = nullptr;
}

bool AdScreen::after(double ms, std::function<void()> fn) {
  if (!stage_) return false;
  // The timer's id exists only once the callback has been built, so the two share an int that is
  // filled in afterwards.
  auto id = std::make_shared<int>(0);
  *id = stage_->timers().setBackgroundTimeout(ms, [this, id, fn = std::move(fn)] {
    // Removed before fn runs, so a detach from inside fn does not clear this spent id.
    std::erase(waits_, *id);
    fn();
  });
  waits_.push_back(*id);
  return true;
}

// A new clip of the symbol on the stage, on top or just below the clip at index `below`.
std::shared_ptr<display::Clip> AdScreen::place(const char* symbol, int below) {
  if (!stage_) return nullptr;
  const display::Symbol* s = art_->symbol(symbol);
  if (!s) {
    spdlog::warn("the art has no {} to draw a simulated ad with", symbol);
    return nullptr;
  }
  auto clip = display::Clip::create(*stage_, s, symbol);
  display::Clip& root = stage_->root();
  stage_->run([&] {
    if (below >= 0) root.addChildAt(clip, below);
    else root.addChild(clip);
  });
  return clip;
}

bool AdScreen::showBanner() {
  if (bannerShown()) return true;
  auto full = full_.lock();
  // Taking the full-screen ad's own index slips the banner beneath it: an ad at 3 moves up to 4.
  auto clip = place("AdBanner", full ? stage_->root().childIndex(full.get()) : -1);
  if (!clip) return false;
  clip->setPosition(kBannerX, kBannerY);
  banner_ = clip;
  return true;
}

bool AdScreen::bannerShown() const { return !banner_.expired(); }

bool AdScreen::showFullScreen(Kind kind, int seconds, std::function<void()> closed) {
  if (fullScreenShowing()) return false;
  auto clip = place(kind == Kind::Video ? "AdVideo" : "AdInterstitial", -1);
  if (!clip) return false;
  full_ = clip;
  closed_ = std::move(closed);
  if (display::Clip* close = clip->child("closeBtn"))
    close->makeClickable("closeAd", [this](display::MouseEvent&) { closeFullScreen(); });
  secondsLeft_ = seconds;
  if (display::Clip* count = clip->child("countTxt")) count->setText(seconds > 0 ? std::to_string(seconds) : "");
  if (seconds > 0) countdown_ = stage_->timers().setInterval(1000, [this] { tickCountdown(); });
  ++(kind == Kind::Video ? videosShown_ : interstitialsShown_);
  return true;
}

void AdScreen::tickCountdown() {
  auto clip = full_.lock();
  if (!clip) return;
  --secondsLeft_;
  if (display::Clip* count = clip->child("countTxt")) count->setText(std::to_string(std::max(secondsLeft_, 0)));
  // With 5 seconds the ticks show 4, 3, 2, 1, 0, and the fifth closes the ad.
  if (secondsLeft_ <= 0) closeFullScreen();
}

bool AdScreen::fullScreenShowing() const { return !full_.expired(); }

display::Clip* AdScreen::fullScreen() const { return full_.lock().get(); }

void AdScreen::closeFullScreen() {
  auto clip = full_.lock();
  if (!clip) return;
  if (stage_) stage_->timers().clear(countdown_);
  countdown_ = 0;
  if (clip->parent()) clip->parent()->removeChild(clip.get());
  full_.reset();
  // All state is cleared before the callback runs, so the callback may open the next full-screen
  // ad. The local clip keeps the ad alive until then, even when its own button started this.
  auto closed = std::move(closed_);
  closed_ = nullptr;
  if (closed) closed();
}

}  // namespace platform
