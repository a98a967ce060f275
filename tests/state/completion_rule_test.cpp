// The completion rule: a zoom spot goes inert once every flag of its row is 1.
#include <gtest/gtest.h>

#include <vector>

#include "support/levels.h"

using state::ProgressRecord;

namespace {

// The entries of CompleteArr that are 1.
std::vector<int> exhausted(const ProgressRecord& r) {
  // CompleteArr counts from 1, so the loop runs up to and including size(). The spots come out in
  // rising order, which lets the tests compare them with plain lists such as {3, 12}.
  std::vector<int> spots;
  for (int k = 1; k <= r.CompleteArr.size(); ++k)
    if (r.CompleteArr[k] == 1) spots.push_back(k);
  return spots;
}

}  // namespace

TEST(CompletionRule, ANewGameHasOnlyTheSpotsThatStartClosedExhausted) {
  struct Case {
    ProgressRecord record;
    std::vector<int> closed;
  };
  const Case cases[] = {{testing_support::levelRecord(1), {3, 12}},
                        {testing_support::levelRecord(2), {5, 10}},
                        {testing_support::levelRecord(3), {16, 25, 27}},
                        {testing_support::levelRecord(4), {}}};
  // Taken by value, because the table is const and UpdateFun changes the record.
  for (Case c : cases) {
    c.record.UpdateFun();
    EXPECT_EQ(exhausted(c.record), c.closed) << c.record.level().record;
  }
}

// With item 11 alone the row is 1, 0 and the spot stays open. With item 12 set it is 1, 1, but the
// spot closes only at the next UpdateFun, so code that sets a flag must call it before relying on
// CompleteArr.
TEST(CompletionRule, ARowOfTwoFlagsNeedsBoth) {
  state::ProgressRecord r = testing_support::levelRecord(1);  // spot 16: items 11 and 12 taken
  r.ObjectTakeArr.set(11, 1);
  r.UpdateFun();
  EXPECT_EQ(r.CompleteArr[16], 0);
  r.ObjectTakeArr.set(12, 1);
  EXPECT_EQ(r.CompleteArr[16], 0) << "a flag reaches the rule only through UpdateFun";
  r.UpdateFun();
  EXPECT_EQ(r.CompleteArr[16], 1);
}

TEST(CompletionRule, LevelTwoSpotThreeNeedsPieceFourAndItemSixteen) {
  state::ProgressRecord r = testing_support::levelRecord(2);
  r.ObjectTakeArr.set(16, 1);
  // Item 16 is already taken, so the row lacks only its piece. Piece 3 of object 4 must not stand
  // in for piece 4, which shows that the rule looks at one piece and not at whether some piece is
  // there.
  r.objectPiece(4, 3) = 1;  // the wrong piece
  r.UpdateFun();
  EXPECT_EQ(r.CompleteArr[3], 0);
  r.objectPiece(4, 4) = 1;
  r.UpdateFun();
  EXPECT_EQ(r.CompleteArr[3], 1);
}

TEST(CompletionRule, NeverSetsAnEntryBackToZero) {
  state::ProgressRecord r = testing_support::levelRecord(1);
  r.ObjectTakeArr.set(1, 1);  // spot 2
  r.UpdateFun();
  // The row is no longer all 1 at the second update, yet spot 2 stays closed. UpdateFun only ever
  // closes here; reopening takes a direct write to CompleteArr, as the test with spot 3 does.
  r.ObjectTakeArr.set(1, 0);
  r.UpdateFun();
  EXPECT_EQ(r.CompleteArr[2], 1);
}

TEST(CompletionRule, TheStackableItemsOwnTakenFlagChangesNoSpot) {
  for (ProgressRecord r : {ProgressRecord(testing_support::levelRecord(2)), ProgressRecord(testing_support::levelRecord(3))}) {
    r.ObjectTakeArr.set(4, 1);
    r.UpdateFun();
    const auto before = exhausted(r);
    r.ObjectTakeArr.set(4, 0);  // its last piece in hand was used
    r.UpdateFun();
    EXPECT_EQ(exhausted(r), before) << r.level().record;
  }
}

TEST(CompletionRule, AReopenedSpotClosesAgainOnceItsRowIsAllOne) {
  state::ProgressRecord r = testing_support::levelRecord(1);  // spot 3 starts closed; its row is step 12
  // Step 12 is still 0, so the update that follows must leave the spot open. The closed start was
  // an initial value and not a result of the rule, which is why the rule does not bring it back.
  r.CompleteArr.set(3, 0);  // a script opens it
  r.UpdateFun();
  EXPECT_EQ(r.CompleteArr[3], 0);
  r.HitProcessArr.set(12, 1);
  r.UpdateFun();
  EXPECT_EQ(r.CompleteArr[3], 1);
}

TEST(CompletionRule, RowsHoldTheValuesOfTheLastUpdate) {
  state::ProgressRecord r = testing_support::levelRecord(3);  // spot 2: items 8 and 7
  r.ObjectTakeArr.set(7, 1);
  r.UpdateFun();
  // The row keeps the order of the rule, item 8 before item 7, so taking item 7 gives 0, 1. Taking
  // item 8 afterwards leaves the row as it is, because it holds copies of the flags and not
  // references to them.
  EXPECT_EQ(r.ZoomCheckArray[2], (state::OneBased<int>{0, 1}));
  r.ObjectTakeArr.set(8, 1);
  EXPECT_EQ(r.ZoomCheckArray[2], (state::OneBased<int>{0, 1}));
}

// Every row names flags the level has, and there is one row per zoom spot.
TEST(CompletionRule, EveryRowNamesFlagsOfItsLevel) {
  for (int level = 1; level <= 4; ++level) {
    const state::LevelData& d = testing_support::levelData(level);
    ASSERT_EQ(static_cast<int>(d.rules.size()), d.zoomSpots) << d.record;
    for (size_t k = 0; k < d.rules.size(); ++k) {
      // An empty row would count as "every flag is 1" with no flag set at all, so each spot needs
      // at least one.
      EXPECT_FALSE(d.rules[k].empty()) << d.record << " spot " << k + 1;
      for (const state::FlagRef& f : d.rules[k]) {
        // The limit depends on the kind of flag: steps for a Step, total for a Taken item, and
        // stackPieces for what remains. Flags count from 1, so an index of 0 is as wrong as one
        // past the limit.
        const int limit = f.of == state::FlagRef::Of::Step    ? d.steps
                          : f.of == state::FlagRef::Of::Taken ? d.total
                                                              : d.stackPieces;
        EXPECT_TRUE(f.index >= 1 && f.index <= limit) << d.record << " spot " << k + 1;
      }
    }
  }
}
