// Reading the interface list and noticing when it changes.
#include <gtest/gtest.h>
#include <net/if.h>

#include <algorithm>

#include "platform/desktop_network.h"

using namespace platform;

namespace {

// Feeds rows of interface names and flags to interfacesFrom, then to a DesktopNetwork that reads
// its rows from the test. An interface counts as active only when both IFF_UP and IFF_RUNNING are
// set; loopback is dropped and repeated names are merged. On poll the network compares the new
// list with the previous one and emits change only if they differ, so tests edit the rows first
// and poll afterwards.
constexpr unsigned kUp = IFF_UP, kLive = IFF_UP | IFF_RUNNING, kLoop = IFF_LOOPBACK | IFF_UP | IFF_RUNNING;

using List = std::vector<NetworkInterface>;

}  // namespace

TEST(InterfaceList, FromSystemRows) {
  struct Case {
    const char* what;
    std::vector<InterfaceRow> rows;
    List expected;
  };
  const Case cases[] = {
      {"nothing", {}, {}},
      {"loopback ignored", {{"lo", kLoop}}, {}},
      {"up and running is active", {{"lo", kLoop}, {"eth0", kLive}}, {{"eth0", true}}},
      {"up but not running is inactive", {{"eth0", kUp}}, {{"eth0", false}}},
      {"running but down is inactive", {{"eth0", IFF_RUNNING}}, {{"eth0", false}}},
      {"several, the first inactive",
       {{"eth0", kUp}, {"wlan0", kLive}, {"usb0", 0}},
       {{"eth0", false}, {"wlan0", true}, {"usb0", false}}},
      {"one row per address, listed once in first-seen order",
       {{"wlan0", kLive}, {"lo", kLoop}, {"eth0", kUp}, {"lo", kLoop}, {"wlan0", kLive}, {"eth0", kUp}},
       {{"wlan0", true}, {"eth0", false}}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(interfacesFrom(c.rows), c.expected);
  }
}

// The machine's interfaces are unknown here, so each listed name is checked against the raw rows.
// With no interfaces listed the test passes without checking anything.
TEST(InterfaceList, TheMachinesOwnLeavesLoopbackOut) {
  auto rows = systemInterfaceRows();
  for (auto& i : DesktopNetwork().interfaces()) {
    SCOPED_TRACE(i.name);
    bool loopback = std::any_of(rows.begin(), rows.end(),
                                [&](auto& r) { return r.name == i.name && (r.flags & IFF_LOOPBACK); });
    EXPECT_FALSE(loopback);
  }
}

// A network listed on every poll from rows the test sets.
class NetworkChanges : public ::testing::Test {
 protected:
  // The network calls back for a fresh copy of rows, so edits to the vector show up at the next
  // poll without any real system event.
  NetworkChanges() : net({.rows = [this] { return rows; }, .netlink = false, .rescanEvery = {}}) {
    net.change.subscribe("test", [this] { ++notices; });
  }
  int pollOnce() {
    // Cleared first, so the result counts only the notices of this poll.
    notices = 0;
    net.poll();
    return notices;
  }
  // Must stay declared before net: members are constructed in this order, and net is given a
  // function that reads rows.
  std::vector<InterfaceRow> rows{{"lo", kLoop}, {"eth0", kUp}, {"wlan0", kLive}};
  DesktopNetwork net;
  int notices = 0;
};

TEST_F(NetworkChanges, NoticeOnlyWhenTheListDiffers) {
  EXPECT_EQ(pollOnce(), 0) << "the list at start is no change";
  rows[2].flags = kUp;
  EXPECT_EQ(pollOnce(), 1) << "wlan0 lost its carrier";
  EXPECT_EQ(pollOnce(), 0) << "nothing new since";
  rows[1].flags = kLive;
  EXPECT_EQ(pollOnce(), 1) << "eth0 came up";
  rows.push_back({"usb0", kUp});
  EXPECT_EQ(pollOnce(), 1) << "a new interface";
  // Removes eth0; wlan0 and usb0 move up and keep their order.
  rows.erase(rows.begin() + 1);
  EXPECT_EQ(pollOnce(), 1) << "an interface went away";
  EXPECT_EQ(net.interfaces(), (List{{"wlan0", false}, {"usb0", false}}));
}

TEST_F(NetworkChanges, LoopbackAndOtherFlagsAreNoChange) {
  rows[0].flags = IFF_LOOPBACK;  // lo down
  rows[2].flags |= IFF_PROMISC;
  rows.push_back({"eth0", kUp});  // another address of an interface already listed
  // All three edits arrive in one poll, yet the resulting list of names and active flags is the
  // same as before.
  EXPECT_EQ(pollOnce(), 0);
}
