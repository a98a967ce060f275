// Failed ad requests are made again: the first at once, later ones after a doubling wait of
// at most a minute, and a success starts over.
#include "services/retry_backoff.h"
#include "tests/services/service_game.h"

namespace {

using game::RetryBackoff;
using services_testing::ServiceGame;

TEST(RetryBackoff, WaitsDoubleFromOneSecondToAMinute) {
  RetryBackoff b([] {});
  std::vector<double> waits;
  for (int failures = 1; failures <= 10; ++failures) waits.push_back(b.waitAfter(failures));
  EXPECT_EQ(waits, (std::vector<double>{0, 1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000, 60000}));
  EXPECT_EQ(b.waitAfter(1000), 60000);
}

TEST(RetryBackoff, RetriesOnceAtATimeAndStartsOverAfterASuccess) {
  display::Stage stage;
  int retries = 0;
  RetryBackoff b([&] { ++retries; });
  b.failed(stage.timers());
  EXPECT_EQ(retries, 1) << "the first retry is at once";
  b.failed(stage.timers());
  EXPECT_TRUE(b.waiting());
  b.failed(stage.timers());  // while waiting: still one retry
  EXPECT_FALSE(stage.timers().oneShotPending()) << "nobody waits for a retry";
  while (stage.now() < 950) stage.tick();
  EXPECT_EQ(retries, 1);
  while (stage.now() < 1010) stage.tick();
  EXPECT_EQ(retries, 2);
  EXPECT_EQ(b.failures(), 2);

  b.succeeded(stage.timers());
  b.failed(stage.timers());
  EXPECT_EQ(retries, 3) << "after a success the first retry is at once again";

  b.failed(stage.timers());
  ASSERT_TRUE(b.waiting());
  b.cancel(stage.timers());  // a new request was made anyway
  while (stage.now() < 10000) stage.tick();
  EXPECT_EQ(retries, 3);
}

// Each kind of ad, refused for ten minutes, then delivered, used, and refused again.
struct Channel {
  const char* what;
  std::function<size_t(ServiceGame&)> requests;
  std::function<void(ServiceGame&)> first;  // the game's own first request
  std::function<void(ServiceGame&)> use;    // the delivered ad is used: the game asks again
};
void PrintTo(const Channel& c, std::ostream* os) { *os << c.what; }

class Backoff : public ServiceGame, public ::testing::WithParamInterface<Channel> {};

TEST_P(Backoff, KeepsRetriesOfARefusedAdFewAndStartsOverOnceOneArrives) {
  const Channel& c = GetParam();
  launch();
  M().gametimeStart = true;  // the banner is only asked for again once play has started
  c.first(*this);
  size_t start = c.requests(*this);
  // The fake answers every request half a second later: at once, then 1 s, 2 s, … 60 s.
  wait(10 * 60 * 1000);
  size_t refused = c.requests(*this) - start;
  EXPECT_GE(refused, 12u);
  EXPECT_LE(refused, 20u) << "not one request per answer";

  banner.fill = video.fill = true;
  wait(61000);  // the next retry is delivered
  size_t delivered = c.requests(*this);
  wait(5 * 60 * 1000);
  EXPECT_EQ(c.requests(*this), delivered) << "nothing more to ask for";

  banner.fill = video.fill = false;
  c.use(*this);
  wait(600);  // refused: asked again at once
  EXPECT_EQ(c.requests(*this), delivered + 2);
  wait(900);
  EXPECT_EQ(c.requests(*this), delivered + 2) << "then after a second";
  wait(600);
  EXPECT_EQ(c.requests(*this), delivered + 3);
}

void closeTheAd(ServiceGame& t) {
  ASSERT_TRUE(t.screen.fullScreenShowing());
  t.tap("ad.closeBtn");
}

INSTANTIATE_TEST_SUITE_P(
    Ads, Backoff,
    ::testing::Values(
        Channel{"banner", [](ServiceGame& t) { return size_t(t.banner.bannerRequests); },
                [](ServiceGame& t) { t.stage.run([&] { t.ads().showSmartBanner(); }); },
                [](ServiceGame& t) { t.stage.run([&] { t.ads().showSmartBanner(); }); }},
        Channel{"interstitial", [](ServiceGame& t) { return t.banner.interstitialLoads.size(); },
                [](ServiceGame& t) { t.stage.run([&] { t.ads().preloadInterstitialAd(); }); },
                [](ServiceGame& t) {
                  t.stage.run([&] { t.ads().showPendingInterstitial(); });
                  closeTheAd(t);
                }},
        Channel{"video", [](ServiceGame& t) { return t.video.requests.size(); },
                [](ServiceGame& t) { t.stage.run([&] { t.ads().VideoAdRequestFun(); }); },
                [](ServiceGame& t) {
                  t.stage.run([&] { t.ads().VideoAdBreakFun(); });
                  closeTheAd(t);
                }}),
    [](auto& info) { return std::string(info.param.what); });

}  // namespace
