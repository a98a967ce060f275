// Progress records apart from the completion rule: sizes, growth, reset and the counters.
#include <gtest/gtest.h>

#include "support/levels.h"

using state::ProgressRecord;

TEST(ProgressRecord, StartsWithTheLevelsSizes) {
  struct Case {
    ProgressRecord record;
    int spots, steps, total;
    bool stackable;
  };
  // The columns are spots, steps, total and stackable. Spots sizes both CompleteArr and
  // ZoomCheckArray, and total is the length of ObjectTakeArr as well as the starting value of the
  // total field.
  const Case cases[] = {{testing_support::levelRecord(1), 27, 53, 32, false},
                        {testing_support::levelRecord(2), 16, 42, 20, true},
                        {testing_support::levelRecord(3), 27, 63, 28, true},
                        {testing_support::levelRecord(4), 22, 33, 27, false}};
  for (const Case& c : cases) {
    const ProgressRecord& r = c.record;
    // Adds the record's name to any failure below, since the loop uses the same lines for all four
    // levels.
    SCOPED_TRACE(std::string(r.level().record));
    EXPECT_EQ(r.CompleteArr.size(), c.spots);
    EXPECT_EQ(r.ZoomCheckArray.size(), c.spots);
    EXPECT_EQ(r.HitProcessArr.size(), c.steps);
    EXPECT_EQ(r.ObjectTakeArr.size(), c.total);
    EXPECT_EQ(r.total, c.total);
    EXPECT_TRUE(r.array.empty());
    EXPECT_EQ(r.stackable(4), c.stackable);
  }
  // Level 1 starts with two entries in each of these tables, the second holding 2 and 7, while
  // level 3 has an empty MHitArr.
  EXPECT_EQ(testing_support::levelRecord(1).MHitArr, (state::OneBased<int>{0, 0}));
  EXPECT_EQ(testing_support::levelRecord(1).MHitObjArr, (state::OneBased<int>{2, 7}));
  EXPECT_TRUE(testing_support::levelRecord(3).MHitArr.empty());
}

TEST(ProgressRecord, AStepPastTheEndGrowsTheTableAndResetShrinksItAgain) {
  state::ProgressRecord r = testing_support::levelRecord(3);
  // Level 3 has 63 steps, so this is the first index past the end.
  r.HitProcessArr.set(64, 1);
  EXPECT_EQ(r.HitProcessArr.size(), 64);
  EXPECT_EQ(r.HitProcessArr[63], 0);
  EXPECT_EQ(r.HitProcessArr[65], 0);
  r.reset_fun();
  EXPECT_EQ(r.HitProcessArr.size(), 63);
  // The length is back to 63, so index 64 is past the end again and reads as zero; the step set
  // above is gone.
  EXPECT_EQ(r.HitProcessArr[64], 0);
}

TEST(ProgressRecord, ResetPutsEveryFieldBack) {
  state::ProgressRecord one = testing_support::levelRecord(1);
  one.ObjectTakeArr.set(2, 1);
  one.array = {2, 5};
  one.MHitArr.set(1, 1);
  one.CompleteArr.set(3, 0);
  one.HitProcessArr.set(8, 1);
  // Run on the changed tables before the reset, so that anything it alters in the record has to be
  // put back too.
  one.UpdateFun();
  one.reset_fun();
  EXPECT_EQ(one, testing_support::levelRecord(1));

  // Level 2 has the stackable item, so this half covers the counters and pieces that level 1 does
  // not have.
  state::ProgressRecord two = testing_support::levelRecord(2);
  two.objectCount(4) = 2;
  two.objectHitCount(4) = 1;
  two.objectPiece(4, 3) = 1;
  two.total = 5;
  two.reset_fun();
  EXPECT_EQ(two, testing_support::levelRecord(2));
}

TEST(ProgressRecord, CountersExistOnlyForTheStackableItem) {
  state::ProgressRecord three = testing_support::levelRecord(3);
  // The counter comes back as a reference, so callers change it in place.
  three.objectCount(4) += 1;
  EXPECT_EQ(three.objectCount(4), 1);
  // Item 5 is not stackable here. For item 4 the pieces run from 1 to 4, so 5 and 0 are the
  // nearest indexes outside at either end.
  EXPECT_THROW(three.objectCount(5), std::out_of_range);
  EXPECT_THROW(three.objectPiece(4, 5), std::out_of_range);
  EXPECT_THROW(three.objectPiece(4, 0), std::out_of_range);
  // Level 1 has no stackable item, so even item 4 throws.
  EXPECT_THROW(testing_support::levelRecord(1).objectHitCount(4), std::out_of_range);
}

TEST(ProgressRecord, SavingBeforeTheStoreIsBoundIsAProgrammingError) {
  state::ProgressRecord r = testing_support::levelRecord(4);
  // No bind call comes before this, so the record has no database to write to or read from.
  EXPECT_THROW(r.SAVEFUN(), std::logic_error);
  EXPECT_THROW(r.LOADFUN(), std::logic_error);
}
