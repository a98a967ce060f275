// A stored value of the wrong shape: the whole store's owner starts from its initial values,
// with one line in the debug trace. A key that is missing is normal and silent. The main store's
// one key holds every level's place: a bad place costs only its own level's.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "support/levels.h"
#include "state/position_records.h"
#include "state/store_database.h"
#include "tests/state/log_capture.h"
#include "tests/state/owners.h"
#include "tests/state/save_dir.h"

using nlohmann::json;
using state::StoreDatabase;

namespace {

struct BadValue {
  const char* store;
  const char* key;
  json value;
  size_t length = 0;  // when set, the value is a flag table this long, built only when it runs
};

// The table is one longer than `entries`, because the "" placeholder takes index 0: longTable(3)
// gives ["", 0, 0, 0]. Each flag in it is a valid 0, so nothing but the length is there to be
// refused.
json longTable(size_t entries) {
  json t = json::array({""});
  for (size_t i = 0; i < entries; ++i) t.push_back(0);
  return t;
}

const BadValue kBadValues[] = {
    {"level12shared", "HitProcessArr", "0,0,1"},                       // text where a table belongs
    {"level12shared", "CompleteArr", json::parse(R"(["", 0, 2])")},    // not 0/1
    {"level12shared", "ObjectTakeArr", json::parse(R"([0, 1, 0])")},   // placeholder missing
    {"level12shared", "HitProcessArr", nullptr, 1'000'000},            // absurd length
    {"level12shared", "total", -3},
    {"level12shared", "total", 4'000'000'000LL},
    {"level12shared", "total", "32"},
    {"level12shared", "total", 33},                                    // more items than the level has slots
    {"level12shared", "array", json::parse("[3, 33]")},                // id outside 1..total
    {"level12shared", "array", json::parse("[0]")},
    {"level12shared", "array", json::parse("[5, 5]")},                 // the same item twice
    {"level12shared", "array", json::parse(R"(["", 3])")},             // the list has no placeholder
    {"level12shared", "MHitObjArr", json::parse(R"(["", 2, 99])")},
    {"level12shared", "ZoomCheckArray", json::parse(R"(["", [1, 0]])")},  // row without placeholder
    {"level12shared", "ZoomCheckArray", json::parse(R"(["", 1])")},       // row not a table
    {"level1shared", "OBJECT4COUNT", 9},
    {"level1shared", "OBJECT4COUNT_2", true},
    {"level2shared", "OBJECT4HITCOUNT", -1},
    {"level3shared", "CompleteArr", json::object()},
    {"subLEVEL12shared", "timeCnt", "480"},
    {"sublevel1shared", "score", -5},
    {"subLEVEL2shared", "gametimeStart", 1},
    {"sublevel3shared", "gameStatus", nullptr},
    {"llmelesnnpidepauxtoqrw", "FrameArr", json::parse(R"(["", ["", 1, 0, 0, false]])")},  // one record, not four
    {"llmelesnnpidepauxtoqrw", "FrameArr", json::object()},  // not a table of places
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadValue. Without it a failing case would show the struct as raw bytes.
void PrintTo(const BadValue& b, std::ostream* os) { *os << b.store << " " << b.key; }

// Throws for an unknown name, so a misspelt store in a row above fails its case instead of passing
// unnoticed.
const state::StoreInfo& infoNamed(std::string_view name) {
  for (const auto& s : state::savedStores())
    if (s.name == name) return s;
  throw std::out_of_range(std::string(name));
}

// GoogleTest builds a new fixture for each row, so each bad value gets its own SaveDir and meets
// no store from the row before.
class DamagedValue : public ::testing::TestWithParam<BadValue> {
 protected:
  state_testing::SaveDir dir;
};

}  // namespace

// The owner that saved is also the one that loads. It goes into load() holding game 1's values and
// must come out equal to Owner(info, 0), so neither the old fields nor the undamaged stored keys
// may survive.
TEST_P(DamagedValue, GivesInitialValuesForTheWholeStoreAndOneLogLine) {
  const BadValue& bad = GetParam();
  const state::StoreInfo& info = infoNamed(bad.store);
  StoreDatabase db(dir.path());
  state_testing::Owner owner(info, 1);
  owner.bind(db);
  owner.save();
  // A write replaces every key of a store, so the whole store is read, one key changed and all of
  // it written back. The bad value is then the only difference from a good save.
  json stored = db.read(info.name);
  stored[bad.key] = bad.length ? longTable(bad.length) : bad.value;
  ASSERT_TRUE(db.write(info.name, stored));

  state_testing::LogCapture log;
  owner.load();
  EXPECT_TRUE(owner == state_testing::Owner(info, 0));
  ASSERT_EQ(log.saveLines().size(), 1u);
  // The quotes matter: level1shared is also the tail of sublevel1shared, so a bare name would
  // match a line about the wrong store.
  EXPECT_NE(log.saveLines()[0].find(std::string("\"") + bad.store + "\""), std::string::npos) << log.saveLines()[0];
}

// Test names must be unique, and several rows share a store and key, so the row's index is added:
// the fifth row becomes level12shared_total_4. A row inserted higher up renumbers those after it.
INSTANTIATE_TEST_SUITE_P(State, DamagedValue, ::testing::ValuesIn(kBadValues), [](const auto& info) {
  return std::string(info.param.store) + "_" + info.param.key + "_" + std::to_string(info.index);
});

TEST(DamagedValueText, AStoredTextThatIsNotJsonCountsAsTheWrongShape) {
  state_testing::SaveDir dir;
  {
    // The inner block ends this StoreDatabase before the raw connection below edits the same file.
    StoreDatabase db(dir.path());
    db.write("level1shared", {{"total", 20}, {"array", {1}}});
  }
  sqlite3* raw = nullptr;
  sqlite3_open(dir.file().c_str(), &raw);
  // Written through SQLite itself, since write() takes a json value and could not leave broken
  // text behind. An UPDATE that matches no row also returns SQLITE_OK, so it is the log line
  // expected at the end that shows the damage was there.
  ASSERT_EQ(sqlite3_exec(raw, "UPDATE entries SET value = '[1,' WHERE key = 'array'", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(raw);

  state_testing::LogCapture log;
  StoreDatabase db(dir.path());
  // Store numbers do not follow level numbers: level two's record reads level1shared, and level
  // one's reads level12shared.
  state::ProgressRecord r = testing_support::levelRecord(2);
  r.bind(db);
  // Changed before the load, so the comparison also covers a field that no longer holds its
  // initial value.
  r.total = 3;
  r.LOADFUN();
  EXPECT_EQ(r, testing_support::levelRecord(2));
  EXPECT_EQ(log.saveLines().size(), 1u);
}

TEST(DamagedValueText, AMissingKeyLeavesOnlyThatFieldAtItsInitialValue) {
  state_testing::SaveDir dir;
  state_testing::LogCapture log;
  StoreDatabase db(dir.path());
  db.write("level12shared", {{"array", {4, 2}}, {"HitProcessArr", json::parse(R"(["", 1])")}});
  state::ProgressRecord r = testing_support::levelRecord(1);
  r.bind(db);
  // The store has no ObjectTakeArr, so the load must put this flag back to its initial value, not
  // leave it as played.
  r.ObjectTakeArr.set(1, 1);
  r.LOADFUN();
  EXPECT_EQ(r.array, (std::vector<int>{4, 2}));
  EXPECT_EQ(r.HitProcessArr, (state::OneBased<int>{1}));
  EXPECT_EQ(r.ObjectTakeArr, testing_support::levelRecord(1).ObjectTakeArr);
  EXPECT_EQ(r.total, 32);
  EXPECT_TRUE(log.saveLines().empty());
}

TEST(DamagedPlace, ABadPlaceCostsOnlyItsOwnLevelsPlace) {
  struct Case {
    const char* what;
    int level;
    json entry;
  };
  const Case cases[] = {
      {"open is not a boolean", 1, json::parse(R"(["", 1, 0, 0, 0])")},
      {"a text for the view", 2, json::parse(R"(["", "3", 0, 0, false])")},
      {"a negative zoom spot", 3, json::parse(R"(["", 2, 0, -1, true])")},
      {"a huge view", 4, 1e10},
      {"a huge view", 4, json::parse(R"(["", 1e10, 0, 0, false])")},
      {"a view the level does not have", 2, json::parse(R"(["", 5, 0, 0, false])")},
      {"a zoom spot the level does not have", 2, json::parse(R"(["", 1, 3, 17, true])")},
      {"the placeholder missing", 1, json::parse(R"([1, 0, 0, false])")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state_testing::SaveDir dir;
    StoreDatabase db(dir.path());
    state::PositionRecords played;
    played.bind(db);
    // Each level gets a different place, so one read back for the wrong level would show. Level 3,
    // for example, has view 3, zoom spot 4 and open true.
    for (int level = 1; level <= state::PositionRecords::kLevels; ++level) played[level] = {level, 2, level + 1, true};
    played.save();
    json table = db.read("llmelesnnpidepauxtoqrw")["FrameArr"];
    // Index 0 of the table is the placeholder, so a level's number is its index.
    table[static_cast<size_t>(c.level)] = c.entry;
    ASSERT_TRUE(db.write("llmelesnnpidepauxtoqrw", {{"FrameArr", table}}));

    state_testing::LogCapture log;
    state::PositionRecords loaded;
    loaded.bind(db);
    // Level two alone gets limits: the bad view 5 and zoom spot 17 are each one above them, while
    // its good place (view 2, spot 3) fits. The negative spot and the huge views sit on levels
    // without limits here, and must be refused all the same.
    loaded.limit(2, {4, 16});
    loaded.load();
    for (int level = 1; level <= state::PositionRecords::kLevels; ++level)
      EXPECT_EQ(loaded[level], level == c.level ? state::PositionRecord{} : played[level]) << "level " << level;
    ASSERT_EQ(log.saveLines().size(), 1u);
    const std::string line = log.saveLines()[0];
    EXPECT_NE(line.find("\"llmelesnnpidepauxtoqrw\""), std::string::npos) << line;
    EXPECT_NE(line.find("level " + std::to_string(c.level) + "'s place"), std::string::npos) << line;
  }
}
