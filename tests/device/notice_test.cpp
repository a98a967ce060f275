// Keyed subscribers of a platform notice.
#include <gtest/gtest.h>

#include "device/notice.h"
#include "device/services.h"

using namespace platform;

TEST(Notice, SubscribingTheSameKeyTwiceAddsNothing) {
  Notice<Key> keys;
  std::vector<std::string> calls;
  // The key identifies the subscriber, so the second call under the same name is dropped with its
  // handler, and "second" never reaches calls.
  keys.subscribe("handleDeactivate", [&](Key) { calls.push_back("first"); });
  keys.subscribe("handleDeactivate", [&](Key) { calls.push_back("second"); });
  EXPECT_EQ(keys.size(), 1u);
  keys.emit(Key::Back);
  EXPECT_EQ(calls, (std::vector<std::string>{"first"})) << "the first handler stays, runs once";
}

TEST(Notice, HandlersMayChangeTheSubscribersWhileItRuns) {
  Notice<> n;
  std::vector<std::string> calls;
  n.subscribe("a", [&] {
    calls.push_back("a");
    n.unsubscribe("b");
    n.subscribe("c", [&] { calls.push_back("c"); });
  });
  n.subscribe("b", [&] { calls.push_back("b"); });
  n.emit();
  EXPECT_EQ(calls, (std::vector<std::string>{"a"})) << "b was removed, c came after the notice began";
  calls.clear();
  // In this round a repeats both changes: b is already gone and the key c is already held, so c
  // still runs once, after a.
  n.emit();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
}
