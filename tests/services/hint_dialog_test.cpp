// The hint dialog: one video advertisement for the first hint of a level, then the level's
// walkthrough in the browser.
#include "services/walk_class.h"
#include "tests/services/service_game.h"

namespace {

using services_testing::ServiceGame;

// A new game of level one: its walkthrough at the first step.
const std::string kLevelOneWalkthrough = std::string(config::kWalkthroughUrls[0]) + "#step-1";

// Each test starts with level one in play and no hint asked for yet; whether a video is ready is
// left to the test.
class HintDialog : public ServiceGame {
 protected:
  // The order matters: launch() creates the game that M() reads, and playLevelOne() taps its way
  // from the carousel reachGameScreen() ends on.
  void SetUp() override {
    launch();
    reachGameScreen();
    playLevelOne();
  }
  // A failed ASSERT here returns from this helper only, so the calling test still runs on to its
  // next tap.
  void askForHint() {
    tap("SelectionMc.hint");
    ASSERT_TRUE(shown("watch_vid"));
  }
  // The first check guards the pointer, which is null when no ad fills the screen; the name tells
  // a video from another full-screen ad.
  bool videoShowing() { return screen.fullScreenShowing() && screen.fullScreen()->name() == "AdVideo"; }
};

TEST_F(HintDialog, FirstHintCostsOneVideoThenTheWalkthroughOpensAtOnce) {
  videoReady();
  askForHint();
  tap("watch_vid.vid_Btn");
  ASSERT_TRUE(videoShowing());
  EXPECT_TRUE(shown("watch_vid")) << "the dialog waits for the video to close";
  EXPECT_TRUE(urls().empty());
  double time = clock().TtimeCnt;
  // Counted while the video still shows, so that the one request more below can only come from its
  // closing.
  size_t requests = video.requests.size();

  // The constant is in seconds and wait() takes milliseconds; the extra 100 ms carry the clock
  // past the end but stay short of the fake's half-second answer, so RequestFilled is still false
  // below.
  wait(platform::AdScreen::kVideoSeconds * 1000 + 100);  // the video closes by itself
  EXPECT_FALSE(videoShowing());
  EXPECT_EQ(urls(), std::vector<std::string>{kLevelOneWalkthrough});
  EXPECT_FALSE(shown("watch_vid"));
  EXPECT_FALSE(M().Hint_clicked);
  EXPECT_TRUE(M().screenDismiss);
  EXPECT_FALSE(M().RequestFilled) << "until the next video is delivered";
  EXPECT_EQ(video.requests.size(), requests + 1) << "a closed video is replaced at once";
  EXPECT_EQ(clock().TtimeCnt, time) << "the clock stood still while the dialog was open";

  wait(3000);  // the next video is delivered; the second hint still costs none
  ASSERT_TRUE(M().RequestFilled);
  askForHint();
  tap("watch_vid.vid_Btn");
  EXPECT_FALSE(videoShowing());
  EXPECT_EQ(urls(), (std::vector<std::string>{kLevelOneWalkthrough, kLevelOneWalkthrough}));
  EXPECT_FALSE(shown("watch_vid"));
  EXPECT_FALSE(M().Hint_clicked);
  EXPECT_EQ(video.shows.size(), 1u);
}

TEST_F(HintDialog, LeavingTheLevelThroughHomeMakesTheNextHintCostAVideoAgain) {
  videoReady();
  askForHint();
  tap("watch_vid.vid_Btn");
  // Closing by the button sets screenDismiss just as running to the end does.
  tap("ad.closeBtn");
  ASSERT_TRUE(M().screenDismiss);
  // Long enough for the replacement video to arrive; without one the last hint would open the page
  // at once.
  wait(1000);

  tap("SelectionMc.hm_btn");
  tap("HomeMc.hmeYesBtn");
  settle();
  EXPECT_FALSE(M().screenDismiss);
  playLevelOne();
  askForHint();
  tap("watch_vid.vid_Btn");
  EXPECT_TRUE(videoShowing());
  EXPECT_EQ(urls().size(), 1u);
}

TEST_F(HintDialog, NoThanksClosesTheDialogAndTheClockRunsAgain) {
  videoReady();
  askForHint();
  double time = clock().TtimeCnt;
  wait(2000);
  EXPECT_EQ(clock().TtimeCnt, time);
  tap("watch_vid.vidNo_Btn");
  EXPECT_FALSE(shown("watch_vid"));
  EXPECT_FALSE(M().Hint_clicked);
  EXPECT_FALSE(M().no_Clicked);
  EXPECT_FALSE(screen.fullScreenShowing());
  // TtimeCnt counts down in seconds, so a little over two seconds must lower it.
  wait(2100);
  EXPECT_LT(clock().TtimeCnt, time);
  EXPECT_TRUE(urls().empty());
  EXPECT_TRUE(video.shows.empty());
}

TEST_F(HintDialog, WithoutAVideoTheWalkthroughOpensAtOnce) {
  wait(3000);  // the fake delivers nothing
  ASSERT_FALSE(M().RequestFilled);
  askForHint();
  tap("watch_vid.vid_Btn");
  EXPECT_FALSE(screen.fullScreenShowing());
  EXPECT_EQ(urls(), std::vector<std::string>{kLevelOneWalkthrough});
  EXPECT_FALSE(shown("watch_vid"));
  EXPECT_FALSE(M().Hint_clicked || M().yes_Clicked || M().no_Clicked);
  EXPECT_FALSE(M().screenDismiss) << "no video was watched";
}

TEST_F(HintDialog, AReadyVideoIsNotShownWhileTheGameIsPausedForTheNetwork) {
  videoReady();
  // Only after videoReady(), so that the pause and not a lacking video is what holds the ad back.
  network.allDown();
  ASSERT_TRUE(M().gameInterPause);
  askForHint();
  tap("watch_vid.vid_Btn");
  EXPECT_FALSE(screen.fullScreenShowing());
  EXPECT_TRUE(shown("watch_vid"));
  EXPECT_TRUE(M().Hint_clicked);
  EXPECT_TRUE(urls().empty());
  EXPECT_TRUE(video.shows.empty());
}

TEST_F(HintDialog, ABreakVideoOpensNoPageWhenItCloses) {
  videoReady();
  clock().TtimeCnt = 2;  // the break is two seconds away
  // Two seconds run the clock out, then 45 frames of animation follow: at 30 frames a second that
  // would be 2000 + 1500 = 3500 ms.
  wait(2000 + 45 * 1000.0 / services_testing::art().fps());  // into the break animation's video label
  ASSERT_TRUE(videoShowing());
  size_t requests = video.requests.size();
  tap("ad.closeBtn");
  EXPECT_FALSE(videoShowing());
  EXPECT_TRUE(urls().empty());
  // A break's video doesn't count as the one paid for a hint.
  EXPECT_FALSE(M().screenDismiss);
  EXPECT_EQ(video.requests.size(), requests + 1);
  settle();
  EXPECT_FALSE(M().inputLocked()) << "the break ends as usual";
}

}  // namespace
