// The fakes that tests and the headless driver script the device with.
#include <gtest/gtest.h>

#include "platform/fake_services.h"

using namespace platform;

using List = std::vector<NetworkInterface>;

// Exercises the fakes for network, device and browser, which tests set up through plain fields and
// setters and then read back. FakeNetwork changes its list first and emits its notice afterwards,
// so a subscriber that asks for the interfaces sees the new state. FakeDevice counts calls, and
// FakeBrowser logs each address with its target.
TEST(FakeNetwork, EverySettingChangesTheListAndEmitsTheNotice) {
  FakeNetwork net;
  EXPECT_EQ(net.interfaces(), (List{{"wlan0", true}})) << "connected unless a test says otherwise";
  List seen;
  int notices = 0;
  net.change.subscribe("gate", [&] {
    ++notices;
    seen = net.interfaces();  // the notice comes after the list changed
  });

  net.setInterfaces({{"eth0", false}, {"wlan0", true}});
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(seen, (List{{"eth0", false}, {"wlan0", true}}));
  // Keeps both entries and their order and only clears the active flags, unlike an empty list.
  net.allDown();
  EXPECT_EQ(notices, 2);
  EXPECT_EQ(seen, (List{{"eth0", false}, {"wlan0", false}}));
  net.allUp();
  EXPECT_EQ(notices, 3);
  EXPECT_EQ(seen, (List{{"eth0", true}, {"wlan0", true}}));
  net.setInterfaces({});
  EXPECT_EQ(notices, 4);
  EXPECT_TRUE(seen.empty());
  // One direct call at the start plus one from the subscriber in each of the four notices.
  EXPECT_EQ(net.listings, 5);
}

TEST(FakeDevice, RecordsTheGamesCalls) {
  FakeDevice dev;
  EXPECT_EQ(dev.architecture(), "ARM");
  dev.arch = "x64";
  EXPECT_EQ(dev.architecture(), "x64");
  dev.keepAwake();
  dev.keepAwake();
  EXPECT_EQ(dev.keepAwakeCalls, 2);
  EXPECT_FALSE(dev.exitRequested());
  dev.exitApp();
  EXPECT_EQ(dev.exitCalls, 1);
  EXPECT_TRUE(dev.exitRequested());
}

TEST(FakeBrowser, RecordsEveryAddressInOrderAlsoWhenOpeningFails) {
  FakeBrowser web;
  EXPECT_TRUE(web.openUrl("https://a.example/privacy"));
  web.opens = false;
  EXPECT_FALSE(web.openUrl("https://b.example/", "_self"));
  // The opens field decides only the return value; the failed address is logged all the same.
  EXPECT_EQ(web.urls(), (std::vector<std::string>{"https://a.example/privacy", "https://b.example/"}));
  EXPECT_EQ(web.opened[0].target, "_blank");
  EXPECT_EQ(web.opened[1].target, "_self");
}
