#pragma once
// The simulated advertisements, drawn as clips above the game on the stage: the banner strip
// at the bottom and one full-screen ad at a time, an interstitial or a video with its countdown.
// Both full-screen ads have a close button; a video also closes by itself when its countdown
// ends. The art is the symbols AdBanner, AdInterstitial and AdVideo (art/symbols/ads).
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace display {
class ArtLibrary;
class Clip;
class Stage;
}  // namespace display

namespace platform {

class AdScreen {
 public:
  enum class Kind { Interstitial, Video };
  static constexpr int kVideoSeconds = 5;

  void attach(display::Stage& stage, const display::ArtLibrary& art);
  // The stage is about to go: its ad clips and the services' pending work go with it.
  void detach();
  bool attached() const { return stage_ != nullptr; }

  // A service's own wait on the stage's clock, which nothing else waits for; false when no
  // stage is attached.
  bool after(double ms, std::function<void()> fn);

  bool showBanner();  // false when there is no stage or no art to draw it
  bool bannerShown() const;

  // Covers the game until the close button is tapped or, when `seconds` > 0, the countdown of
  // that many seconds ends; then `closed` runs. False when a full-screen ad shows already.
  bool showFullScreen(Kind kind, int seconds, std::function<void()> closed);
  bool fullScreenShowing() const;
  display::Clip* fullScreen() const;  // the ad that shows, or null
  void closeFullScreen();

  int shownCount(Kind kind) const { return kind == Kind::Video ? videosShown_ : interstitialsShown_; }

 private:
  std::shared_ptr<display::Clip> place(const char* symbol, int below);
  void tickCountdown();

  display::Stage* stage_ = nullptr;
  const display::ArtLibrary* art_ = nullptr;
  std::weak_ptr<display::Clip> banner_, full_;
  std::function<void()> closed_;
  int secondsLeft_ = 0;
  int countdown_ = 0;  // the stage's timer id
  std::vector<int> waits_;
  int interstitialsShown_ = 0, videosShown_ = 0;
};

}  // namespace platform
