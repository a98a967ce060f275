// One-based tables: growth on demand, their stored shape, and what a read refuses.
#include <gtest/gtest.h>

#include "state/one_based.h"

using nlohmann::json;
using state::OneBased;

TEST(OneBased, ReadingPastTheEndGivesZeroAndKeepsTheLength) {
  // Const, so the reads below go through the const operator and cannot grow the table; the size
  // check at the end confirms it.
  const OneBased<int> t(3);
  EXPECT_EQ(t[0], 0);
  EXPECT_EQ(t[4], 0);
  EXPECT_EQ(t[-1], 0);
  EXPECT_EQ(t.size(), 3);
}

TEST(OneBased, WritingPastTheEndGrowsWithZerosBetween) {
  OneBased<int> t(3);
  // Index 6 becomes the new length, and entries 4 and 5 appear as zeros on the way.
  t.set(6, 1);
  EXPECT_EQ(t, (OneBased<int>{0, 0, 0, 0, 0, 1}));
  // Index 0 reads as zero but cannot be written. The limit kMaxEntries is the last index a write
  // may name.
  EXPECT_THROW(t.set(0, 1), std::out_of_range);
  EXPECT_THROW(t.set(state::kMaxEntries + 1, 1), std::out_of_range);
}

TEST(OneBased, StoredShapeHasAnEmptyTextAtIndexZero) {
  EXPECT_EQ(json(OneBased<int>{0, 1}), json::parse(R"(["", 0, 1])"));
  EXPECT_EQ(json(OneBased<int>{}), json::parse(R"([""])"));
  // The empty text takes JSON position 0, so entry n of the table is element n of the list. Each
  // row carries its own, and an empty row is still stored as a list of one.
  const OneBased<OneBased<int>> rows{{1, 0}, {}};
  EXPECT_EQ(json(rows), json::parse(R"(["", ["", 1, 0], [""]])"));
}

TEST(OneBased, ReadsBackWhatItWroteWithItsLength) {
  OneBased<int> t(63);
  // Grows the table from 63 to 64, so the length read back must come from the stored list and not
  // from an initial size.
  t.set(64, 1);
  const auto back = state::flagsFromJson(json(t));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, t);
  EXPECT_EQ(back->size(), 64);
}

TEST(OneBased, RefusesWhatIsNotAFlagTable) {
  json tooLong = json::array({""});
  // Counting from 0 up to and including kMaxEntries adds kMaxEntries + 1 entries after the
  // placeholder, one more than a table may hold.
  for (int i = 0; i <= state::kMaxEntries; ++i) tooLong.push_back(0);
  const json cases[] = {
      json::parse(R"("0,1")"),          // text where a table belongs
      json::parse(R"({"1": 0})"),       // keys instead of a list
      json::parse(R"([])"),             // no placeholder
      json::parse(R"([0, 1])"),         // placeholder missing
      json::parse(R"([" ", 1])"),       // placeholder not empty
      json::parse(R"(["", 2])"),        // not 0/1
      json::parse(R"(["", -1])"),
      json::parse(R"(["", "1"])"),
      json::parse(R"(["", true])"),
      json::parse(R"(["", 0.5])"),
      json::parse(R"(["", null])"),
      json::parse(R"(["", [0]])"),
      tooLong,
  };
  // The text is cut to 60 characters because the overlong table would otherwise flood the failure
  // message.
  for (const json& c : cases) EXPECT_FALSE(state::flagsFromJson(c)) << c.dump().substr(0, 60);
}

TEST(OneBased, NestedRowsMustBeOneBasedToo) {
  auto rows = [](const char* text) {
    // The second argument reads each row, and one refused row refuses the whole table: below, a
    // good first row does not save the one followed by "x".
    return state::oneBasedFromJson<OneBased<int>>(json::parse(text), state::flagsFromJson);
  };
  EXPECT_TRUE(rows(R"(["", ["", 1, 0], ["", 0]])"));
  EXPECT_FALSE(rows(R"(["", [1, 0]])"));
  EXPECT_FALSE(rows(R"(["", 1])"));
  EXPECT_FALSE(rows(R"(["", ["", 1], "x"])"));
}

TEST(OneBased, IntegersOutsideTheirRangeAreRefused) {
  EXPECT_EQ(state::intFromJson(json(5), 1, 10), 5);
  EXPECT_FALSE(state::intFromJson(json(0), 1, 10));
  EXPECT_FALSE(state::intFromJson(json(11), 1, 10));
  // This is the largest unsigned 64-bit number, which a plain conversion to a signed type would
  // turn into -1. The range check has to hold for the full stored value.
  EXPECT_FALSE(state::intFromJson(json::parse("18446744073709551615"), 1, 10));
  EXPECT_FALSE(state::intFromJson(json::parse("-9223372036854775808"), 1, 10));
}
