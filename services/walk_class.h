#pragma once
// The hint dialog: one video advertisement, then the level's walkthrough video in the browser.
#include <array>
#include <string>
#include <vector>

#include <build_config.h>

#include "display/events.h"

namespace game {

struct Run;

class WalkClass {
 public:
  explicit WalkClass(Run& g) : g(g) {}
  void WALKCHECKFUN();
  void videocall_Fun(display::MouseEvent& e);
  void videoNo_Fun(display::MouseEvent& e);
  void playVideo();
  void openWalkthrough();  // the current level's entry of WalkIdArr, at the player's step, in a new browser window

  // The walkthrough video of each level, by level number.
  static constexpr std::array<const char*, 5> WalkIdArr = {"", config::kWalkthroughUrls[0], config::kWalkthroughUrls[1],
                                                           config::kWalkthroughUrls[2], config::kWalkthroughUrls[3]};

 private:
  Run& g;
};

}  // namespace game
