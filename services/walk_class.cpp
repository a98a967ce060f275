/*
 * Runs the dialog that offers a walkthrough in return for a video. Both buttons set a flag and go
 * through `playVideo`, which shows the video, opens the page directly or closes the dialog. When a
 * video is shown, the rest happens in `Ads::onVideoAdEvent`, which reads the same shell fields.
 */
#include "services/walk_class.h"

#include "engine/player_step.h"
#include "engine/room.h"
#include "engine/scene_table.h"
#include "services/ads.h"
#include "shared/run.h"
#include "display/handler.h"

namespace game {

void WalkClass::WALKCHECKFUN() {
  display::Clip& dialog = g.main.FrameClip->get("watch_vid");
  dialog.hide();
  for (auto name : {"vid_Btn", "vidNo_Btn"}) dialog.get(name).tabEnabled = false;
  dialog.get("vid_Btn").makeClickable(HANDLER(videocall_Fun));
  dialog.get("vidNo_Btn").makeClickable(HANDLER(videoNo_Fun));
}

void WalkClass::videocall_Fun(display::MouseEvent&) {
  g.main.yes_Clicked = true;
  playVideo();
}

void WalkClass::videoNo_Fun(display::MouseEvent&) {
  g.main.no_Clicked = true;
  playVideo();
}

void WalkClass::openWalkthrough() {
  int num = g.main.levelNum();
  // Entry 0 of `WalkIdArr` is a filler, so only levels 1 to 4 have a page.
  if (num < 1 || num > 4) return;
  // The page opens at the step the player is at.
  std::string url = WalkIdArr[num];
  // Step 3 adds "#step-3"; step 0 adds nothing and the page opens at its top.
  if (int step = playerStep(g.scenes.level[num].hintSteps, g.room.record(num))) url += "#step-" + std::to_string(step);
  g.services.browser.openUrl(url, "_blank");
}

void WalkClass::playVideo() {
  ShellFields& M = g.main;
  display::Clip& dialog = M.FrameClip->get("watch_vid");
  if (M.yes_Clicked) {
    M.yes_Clicked = false;
    // Under the offline pause the tap has no effect and the dialog stays open.
    if (g.ads.videoSupported() && !M.screenDismiss && M.RequestFilled) {
      // The video's closed event hides the dialog and opens the walkthrough.
      if (!M.gameInterPause) g.ads.VideoAdShowFun();
    } else if (!M.screenDismiss && M.Hint_clicked && !M.RequestFilled) {
      // No video is at hand, so the player gets the walkthrough without one.
      M.Hint_clicked = M.yes_Clicked = M.no_Clicked = false;
      dialog.hide();
      openWalkthrough();
    } else if (M.screenDismiss) {
      M.no_Clicked = false;
      dialog.hide();
      M.Hint_clicked = false;
      openWalkthrough();
    }
  } else if (M.no_Clicked) {
    M.no_Clicked = false;
    dialog.hide();
    M.Hint_clicked = false;
    g.shell.soundFun_new();
  }
}

}  // namespace game
