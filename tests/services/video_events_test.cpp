// The video client's events: which delivered video the game keeps, and what each event does.
#include "tests/services/service_game.h"

namespace {

using platform::VideoAd;
using platform::VideoEvent;
using platform::VideoZone;
using services_testing::ServiceGame;
using Type = VideoEvent::Type;

const std::string kZone = config::android_video_zone;

std::shared_ptr<const VideoAd> adIn(const std::string& zone, int serial) {
  return std::make_shared<const VideoAd>(VideoAd{zone, serial});
}

struct Case {
  const char* what;
  VideoEvent event;
  // If true, the test plants a video with serial 7, so a kept serial of 7 means that the event
  // left it alone.
  bool heldBefore;         // the game held a video of its zone before the event
  std::string zoneStr;     // after the event
  // Since 0 stands for no video, the cases must use other serials.
  int keptSerial;          // serial of the kept video; 0 = none
  bool filled;             // RequestFilled after the event
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class VideoEvents : public ServiceGame, public ::testing::WithParamInterface<Case> {};

TEST_P(VideoEvents, KeepOnlyTheVideosOfTheGamesZone) {
  const Case& c = GetParam();
  launch();
  // A marker no event carries, so that an event that leaves the zone alone can be told from one
  // that sets it.
  M().zoneStr = "before";
  if (c.heldBefore) M().interstitialVideoAd = adIn(kZone, 7);
  video.event.emit(c.event);
  EXPECT_EQ(M().zoneStr, c.zoneStr);
  EXPECT_EQ(M().interstitialVideoAd ? M().interstitialVideoAd->serial : 0, c.keptSerial);
  EXPECT_EQ(M().RequestFilled, c.filled);
}

// The zone comes from the event's zone or, as in "opened_in_our_zone", from the video when no zone
// is given. That case also replaces video 7 with 4 yet stays unfilled: holding a video is not
// enough without a RequestFilled event.
INSTANTIATE_TEST_SUITE_P(
    Zones, VideoEvents,
    ::testing::Values(
        Case{"filled_in_our_zone", {Type::RequestFilled, adIn(kZone, 3), VideoZone{kZone}}, false, kZone, 3, true},
        Case{"filled_elsewhere", {Type::RequestFilled, adIn("otherzone", 3), VideoZone{"otherzone"}}, false, "otherzone", 0, false},
        // The game says filled whenever it holds any video, even one delivered before.
        Case{"filled_elsewhere_while_holding_one", {Type::RequestFilled, adIn("otherzone", 3), VideoZone{"otherzone"}}, true,
             "otherzone", 7, true},
        Case{"not_filled_names_the_zone", {Type::RequestNotFilled, nullptr, VideoZone{"zoneX"}}, true, "zoneX", 7, false},
        Case{"opened_in_our_zone", {Type::Opened, adIn(kZone, 4), std::nullopt}, true, kZone, 4, false},
        Case{"no_video_no_zone", {Type::Expiring, nullptr, std::nullopt}, true, "before", 7, false}),
    [](auto& info) { return std::string(info.param.what); });

TEST_F(ServiceGame, ANotFilledAnswerIsAskedAgainAtOnce) {
  launch();
  // launch() has already made requests, so only the difference counts. There is no wait after the
  // event, which is what proves "at once".
  size_t before = video.requests.size();
  video.event.emit({Type::RequestNotFilled, nullptr, VideoZone{kZone}});
  EXPECT_EQ(video.requests.size(), before + 1);
  EXPECT_EQ(video.requests.back(), kZone);
}

TEST_F(ServiceGame, AClosedVideoIsReplacedAndNotFilledUntilTheNextArrives) {
  launch();
  videoReady();
  // This copy of the shared pointer keeps the old video alive, so the new one cannot reuse its
  // address and the comparison at the end is sound.
  auto first = M().interstitialVideoAd;
  stage.run([&] { ads().VideoAdBreakFun(); });
  // Without a video on screen there would be no close button to tap.
  ASSERT_TRUE(screen.fullScreenShowing());
  size_t before = video.requests.size();
  tap("ad.closeBtn");
  EXPECT_FALSE(M().RequestFilled);
  EXPECT_EQ(video.requests.size(), before + 1);
  wait(1000);
  EXPECT_TRUE(M().RequestFilled);
  EXPECT_NE(M().interstitialVideoAd, first);
}

// The same call is made three times with one condition changed each time. The last one, with a
// video held and the pause lifted, shows that the earlier refusals came from those conditions;
// shows accumulates, so the final 1 covers all three calls.
TEST_F(ServiceGame, TheBreakShowsNoVideoWhilePausedForTheNetworkOrWithoutOne) {
  launch();
  stage.run([&] { ads().VideoAdBreakFun(); });
  EXPECT_TRUE(video.shows.empty()) << "none delivered";
  videoReady();
  M().gameInterPause = true;
  stage.run([&] { ads().VideoAdBreakFun(); });
  EXPECT_TRUE(video.shows.empty()) << "paused";
  M().gameInterPause = false;
  stage.run([&] { ads().VideoAdBreakFun(); });
  EXPECT_EQ(video.shows.size(), 1u);
}

}  // namespace
