// Every store, written by its owner and read back by a fresh one after a relaunch; the names
// and keys on the device are exactly these.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "state/store_database.h"
#include "tests/state/log_capture.h"
#include "tests/state/owners.h"
#include "tests/state/save_dir.h"

using state::StoreDatabase;

namespace {

// One expected store: its exact name and its keys in the order the store table lists them.
struct StoreCase {
  const char* name;
  std::vector<std::string> keys;
};

const std::vector<std::string> kClock = {"timeCnt", "score", "gametimeStart", "gameStatus"};
// These literals are checked against the store table, so a key renamed, dropped or moved there
// fails the round-trip test. A name changed on either side alone fails the table test.
const StoreCase kStores[] = {
    {"llmelesnnpidepauxtoqrw", {"FrameArr"}},
    {"level12shared",
     {"CompleteArr", "HitProcessArr", "ObjectTakeArr", "MHitArr", "MHitObjArr", "array", "total", "ZoomCheckArray"}},
    {"level1shared",
     {"CompleteArr", "HitProcessArr", "ObjectTakeArr", "array", "total", "OBJECT4COUNT", "OBJECT4HITCOUNT",
      "OBJECT4COUNT_1", "OBJECT4COUNT_2", "OBJECT4COUNT_3", "OBJECT4COUNT_4", "ZoomCheckArray"}},
    {"level2shared",
     {"CompleteArr", "HitProcessArr", "ObjectTakeArr", "MHitArr", "MHitObjArr", "OBJECT4COUNT", "OBJECT4HITCOUNT",
      "OBJECT4COUNT_1", "OBJECT4COUNT_2", "OBJECT4COUNT_3", "OBJECT4COUNT_4", "array", "total", "ZoomCheckArray"}},
    {"level3shared", {"CompleteArr", "HitProcessArr", "ObjectTakeArr", "array", "total", "ZoomCheckArray"}},
    {"subLEVEL12shared", kClock},
    {"sublevel1shared", kClock},
    {"subLEVEL2shared", kClock},
    {"sublevel3shared", kClock},
};

// GoogleTest finds this by argument lookup and prints the store name in messages, where it would
// otherwise dump the raw bytes of the struct.
void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

// Returns null for a name the table lacks, so the tests assert on the result before using it.
const state::StoreInfo* infoNamed(std::string_view name) {
  for (const auto& s : state::savedStores())
    if (s.name == name) return &s;
  return nullptr;
}

class StoreRoundTrip : public ::testing::TestWithParam<StoreCase> {
 protected:
  state_testing::SaveDir dir;
  state_testing::LogCapture log;
};

}  // namespace

TEST(StoreTable, ListsExactlyTheNineStores) {
  // Sets are compared because the order of the stores does not matter here.
  std::set<std::string> listed, expected;
  for (const auto& s : state::savedStores()) listed.emplace(s.name);
  for (const auto& c : kStores) expected.emplace(c.name);
  EXPECT_EQ(listed, expected);
}

TEST_P(StoreRoundTrip, ARelaunchReadsBackWhatWasSaved) {
  const state::StoreInfo* info = infoNamed(GetParam().name);
  ASSERT_NE(info, nullptr);
  // Compared as vectors, so the order of the keys counts; the check of the keys on the device
  // below uses sets and ignores it.
  EXPECT_EQ(std::vector<std::string>(info->keys.begin(), info->keys.end()), GetParam().keys);

  const state_testing::Owner played(*info, 1);
  {
    StoreDatabase db(dir.path());
    // Works on a copy, so the played owner stays unbound and unsaved as the reference for the
    // comparison after loading. The enclosing block also ends this database before the relaunch
    // opens the folder.
    state_testing::Owner owner = played;
    owner.bind(db);
    owner.save();
    std::set<std::string> onDevice;
    const nlohmann::json stored = db.read(info->name);
    for (const auto& [key, value] : stored.items()) onDevice.insert(key);
    EXPECT_EQ(onDevice, std::set<std::string>(GetParam().keys.begin(), GetParam().keys.end()));
  }
  StoreDatabase relaunched(dir.path());
  state_testing::Owner fresh(*info, 0);
  // Without this difference, a load that did nothing would still pass the check below.
  ASSERT_FALSE(fresh == played);
  fresh.bind(relaunched);
  fresh.load();
  EXPECT_TRUE(fresh == played);
  EXPECT_TRUE(log.saveLines().empty());
}

TEST_P(StoreRoundTrip, AStoreWithoutDataGivesInitialValuesSilently) {
  const state::StoreInfo* info = infoNamed(GetParam().name);
  ASSERT_NE(info, nullptr);
  StoreDatabase db(dir.path());
  // Starts from a played state, so load has to put the initial values back itself; leaving the
  // fields alone would fail the comparison.
  state_testing::Owner owner(*info, 2);
  owner.bind(db);
  owner.save();
  // Saving first and then clearing tests a store that once held data, not one that was never
  // written.
  db.clear(info->name);
  owner.load();
  EXPECT_TRUE(owner == state_testing::Owner(*info, 0));
  EXPECT_TRUE(log.saveLines().empty());
}

// The lambda names each test after its store. GoogleTest needs these names to be unique and free
// of punctuation, which the store names are.
INSTANTIATE_TEST_SUITE_P(State, StoreRoundTrip, ::testing::ValuesIn(kStores),
                         [](const auto& info) { return std::string(info.param.name); });
