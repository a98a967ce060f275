// The services the game sets up at start-up, and how it runs on a device without them.
#include "tests/services/service_game.h"
#include "tests/services/trace_lines.h"

namespace {

using services_testing::ServiceGame;

// Adds nothing to the shared fixture but a name for these tests. The fakes for banner, video, push
// and rating are members, and a test sets them up before launch(), because the game turns to its
// services while it starts.
class ServiceStartUp : public ServiceGame {};

TEST_F(ServiceStartUp, SetsUpEveryServiceWithThisBuildsIdentifiers) {
  launch();
  // Comparing whole lists also checks the count: one initialisation and one interstitial load, no
  // more.
  EXPECT_EQ(banner.inits, std::vector<std::string>{config::bta});
  EXPECT_EQ(banner.interstitialLoads, std::vector<std::string>{config::ita});
  ASSERT_EQ(push.inits.size(), 1u);
  EXPECT_EQ(push.inits[0].appId, config::PUSH_APP_ID);
  EXPECT_EQ(push.inits[0].senderNumber, config::PUSH_SENDER_NUMBER);
  EXPECT_TRUE(push.inits[0].registerNow);

  ASSERT_EQ(rating.texts.size(), 1u);
  const platform::RatingPromptTexts& t = rating.texts[0];
  EXPECT_EQ(t.storeAppId, "123456");
  EXPECT_EQ(t.title, "Rate This App");
  EXPECT_EQ(t.message, "If you like this app, please rate it!");
  EXPECT_EQ(t.rateButton, "Rate Now");
  EXPECT_EQ(t.laterButton, "Ask Me Later");
  EXPECT_EQ(t.neverButton, "Don't ask again");
  const platform::RatingConditions& c = rating.conditions[0];
  // In order: days, launches, events. Only the launches have a threshold, 3, and the launch made
  // by this test is counted as the first below.
  EXPECT_EQ((std::vector<int>{c.daysUntilPrompt, c.launchesUntilPrompt, c.eventsUntilPrompt}), (std::vector<int>{0, 3, 0}));
  EXPECT_EQ(rating.launches, 1) << "the launch counts toward the prompt";

  ASSERT_EQ(video.configured.size(), 1u);
  EXPECT_TRUE(video.configured[0].options.consentRequired);
  EXPECT_EQ(video.configured[0].options.consent, "0");
  EXPECT_EQ(video.configured[0].appId, config::android_app_id);
  EXPECT_EQ(video.configured[0].zoneId, config::android_video_zone);
  // The game keeps the identifiers it configured the client with, and the single request below
  // must name the same zone.
  EXPECT_EQ(M().cur_app_id, config::android_app_id);
  EXPECT_EQ(M().cur_video_zone, config::android_video_zone);
  EXPECT_EQ(video.requests, std::vector<std::string>{config::android_video_zone});
}

TEST_F(ServiceStartUp, UnsupportedServicesAreSkippedAndTheGamePlaysOn) {
  banner.isSupported = video.isSupported = push.isSupported = rating.isSupported = false;
  // Both networks would deliver if asked. That no ad shows below is therefore due to the missing
  // support and not to a lack of ads.
  banner.fill = video.fill = true;
  launch();
  EXPECT_TRUE(banner.inits.empty());
  EXPECT_TRUE(banner.interstitialLoads.empty());
  EXPECT_TRUE(push.inits.empty());
  EXPECT_TRUE(rating.texts.empty());
  EXPECT_EQ(rating.launches, 0);
  EXPECT_TRUE(video.configured.empty());
  // The first video request is made anyway; the unconfigured client refuses it, and then no
  // request was made: nothing answers it and nothing is tried again.
  EXPECT_EQ(video.requests.size(), 1u);
  // A long wait, to give a retry time to happen. The count of requests must still be 1 after it.
  wait(120000);
  EXPECT_EQ(video.requests.size(), 1u);

  settle();
  tap("rateBtn");
  EXPECT_TRUE(urls().empty()) << "Rate does nothing without a rating component";
  tap("play_btn");
  settle();
  tap("next_btns");
  settle();
  // The title and the instructions have been left by now, and no banner was asked for on the way.
  EXPECT_EQ(banner.bannerRequests, 0);
  playLevelOne();
  EXPECT_EQ(screen.shownCount(platform::AdScreen::Kind::Interstitial), 0);
  tap("SelectionMc.rateBtn");
  EXPECT_TRUE(urls().empty());
  tap("SelectionMc.hint");
  tap("watch_vid.vid_Btn");
  // Level one is entry 0 of the addresses, and its first hint adds "#step-1". The list must hold
  // this one address, so the taps on Rate before it opened nothing either.
  EXPECT_EQ(urls(), std::vector<std::string>{std::string(config::kWalkthroughUrls[0]) + "#step-1"}) << "the walkthrough without a video";
}

TEST_F(ServiceStartUp, PushIsSkippedWhenNotificationsAreOff) {
  // Not the same as isSupported: here push is skipped because of the availability flag alone.
  push.available = false;
  launch();
  EXPECT_TRUE(push.inits.empty());
  // The size of an event is the number of its listeners, so the game did not even attach to the
  // token event.
  EXPECT_EQ(push.tokenRegistered.size(), 0u);
}

TEST_F(ServiceStartUp, EveryRateButtonOpensTheRatingPageAtOnce) {
  launch();
  settle();
  tap("rateBtn");
  tap("play_btn");
  settle();
  tap("rateBtn");
  tap("next_btns");
  settle();
  playLevelOne();
  tap("SelectionMc.rateBtn");
  // One opening for each of the three taps: on the title, on the instructions and in the room's
  // panel. No wait follows the last tap, so the page must open within the tap itself.
  EXPECT_EQ(rating.pageOpens, 3);
  EXPECT_EQ(urls(), std::vector<std::string>(3, config::kRatingUrl));
}

TEST_F(ServiceStartUp, ALoadThatThrowsIsSwallowed) {
  // Must be set before the launch, since the first interstitial load is part of starting up.
  banner.throwOnLoad = true;
  launch();
  // The attempt is recorded although it threw. An exception that got out of the game would have
  // ended the test at the launch.
  EXPECT_EQ(banner.interstitialLoads.size(), 1u);
  wait(120000);
  EXPECT_EQ(banner.interstitialLoads.size(), 1u) << "nothing else happens";
}

// Each event of the services writes its one line, with the tag, and does nothing else.
struct Logged {
  const char* what;
  // The fakes are handed in as arguments because the cases are built before any fixture exists, so
  // a lambda here has no fake to capture.
  std::function<void(ServiceGame&, platform::FakeBannerAds&, platform::FakePushClient&, platform::FakeRatingPrompt&)> emit;
  const char* line;
};
// Found by the test library when it prints a parameter. Without it a failing case would be shown
// as raw bytes instead of its name.
void PrintTo(const Logged& c, std::ostream* os) { *os << c.what; }

class EventLines : public ServiceStartUp, public ::testing::WithParamInterface<Logged> {};

TEST_P(EventLines, WriteTheirLine) {
  services_testing::TraceLines trace;
  // The listeners are attached during the launch, so an event sent earlier would reach nobody.
  launch();
  // Start-up writes lines of its own. They are cleared so that only the event can have written the
  // expected one.
  trace.clear();
  // Taken after the launch and compared after the event, to show that the event opened no page.
  auto urlsBefore = urls();
  GetParam().emit(*this, banner, push, rating);
  EXPECT_TRUE(trace.has(GetParam().line)) << "missing \"" << GetParam().line << "\" in\n" << trace.joined();
  EXPECT_EQ(urls(), urlsBefore);
}

using B = platform::FakeBannerAds;
using P = platform::FakePushClient;
using R = platform::FakeRatingPrompt;

// A received ad is written as whether it is an interstitial, then its width and height: a Banner
// of 468 by 44 gives "ad:false:468x44". The last argument makes each case's name part of the
// test's name, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Services, EventLines,
    ::testing::Values(
        Logged{"banner_received", [](ServiceGame&, B& b, P&, R&) { b.received.emit({platform::AdKind::Banner, 468, 44}); },
               "[ads] Received ad:false:468x44"},
        Logged{"interstitial_received",
               [](ServiceGame&, B& b, P&, R&) { b.received.emit({platform::AdKind::Interstitial, 800, 480}); },
               "[ads] Received ad:true:800x480"},
        Logged{"presented", [](ServiceGame&, B& b, P&, R&) { b.screenPresented.emit(); }, "[ads] Screen Presented."},
        Logged{"dismissed", [](ServiceGame&, B& b, P&, R&) { b.screenDismissed.emit(); }, "[ads] Screen Dismissed."},
        Logged{"left", [](ServiceGame&, B& b, P&, R&) { b.leftApplication.emit(); }, "[ads] Leave Application."},
        Logged{"rate", [](ServiceGame&, B&, P&, R& r) { r.rate.emit(); }, "[ads] User did rate!"},
        Logged{"later", [](ServiceGame&, B&, P&, R& r) { r.later.emit(); }, "[ads] user declined to rate."},
        Logged{"never", [](ServiceGame&, B&, P&, R& r) { r.never.emit(); }, "[ads] user will never rate!"},
        Logged{"prompt_shown", [](ServiceGame&, B&, P&, R& r) { r.shown.emit(); }, "[ads] Prompt is showing"},
        Logged{"prompt_offline", [](ServiceGame&, B&, P&, R& r) { r.networkUnavailable.emit(); },
               "[ads] Prompt could not be shown (internet connection?)"},
        Logged{"alert", [](ServiceGame&, B&, P& p, R&) { p.alertDismissed.emit("Your room misses you"); },
               "[ads] dismissed alert Your room misses you"},
        Logged{"foreground",
               [](ServiceGame&, B&, P& p, R&) { p.foregroundNotification.emit({"foreground", "{\"k\":1}", 2, "Hello"}); },
               "[ads] foreground={\"k\":1},2,Hello"},
        Logged{"resumed",
               [](ServiceGame&, B&, P& p, R&) { p.resumedFromNotification.emit({"resumed", "{}", 0, "Back"}); },
               "[ads] resumed={},0,Back"},
        Logged{"token", [](ServiceGame&, B&, P& p, R&) { p.tokenRegistered.emit("tok-SECRET-42"); }, "[ads] token registered:"},
        Logged{"reg_failed",
               [](ServiceGame&, B&, P& p, R&) { p.registrationFailed.emit({"E42", "no messaging service"}); },
               "[ads] reg failed: E42=no messaging service"}),
    [](auto& info) { return std::string(info.param.what); });

TEST_F(ServiceStartUp, ThePushTokenNeverReachesTheTrace) {
  // Collects from before the launch, so lines written during start-up are searched as well.
  services_testing::TraceLines trace;
  launch();
  push.tokenRegistered.emit("tok-SECRET-42");
  // Looks for the middle of the token and not all of it, so a shortened token would be found too.
  // That the event does write a line is checked by the token case above.
  for (auto& line : trace.all()) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

}  // namespace
