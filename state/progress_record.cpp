/*
 * Holds one level's progress: flags for steps, taken items and zoom spots, the sockets, and the
 * counters of a single stackable item. The level's data gives the sizes and start values and is
 * kept by pointer, so it must outlive the record. UpdateFun() works out from the other flags which
 * zoom spots are exhausted, and has to be called after they change.
 */
#include "state/progress_record.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "state/stored_record.h"

namespace state {

namespace {

// All entries start at 0 and the listed ones become 1: a count of 4 with {2} gives 0, 1, 0, 0.
OneBased<int> flags(int count, const std::vector<int>& setToOne = {}) {
  OneBased<int> t(count);
  for (int i : setToOne) t.set(i, 1);
  return t;
}

}  // namespace

ProgressRecord::ProgressRecord(const LevelData& level)
    : CompleteArr(flags(level.zoomSpots, level.startClosed)),
      HitProcessArr(flags(level.steps)),
      ObjectTakeArr(flags(level.total)),
      total(level.total),
      MHitArr(level.MHitArr),
      MHitObjArr(level.MHitObjArr),
      level_(&level),
      stackPieces_(static_cast<size_t>(level.stackPieces), 0) {
  // Done in the body because the rows are computed from the flag tables, the pieces and level_,
  // which must all be set by then.
  ZoomCheckArray = completionRows();
}

void ProgressRecord::reset_fun() {
  ProgressRecord fresh(*level_);
  if (level_->MHitArr.empty()) {  // a level without sockets keeps its placeholder tables
    fresh.MHitArr = MHitArr;
    fresh.MHitObjArr = MHitObjArr;
  }
  // The fresh record isn't bound to a store, so the handle is carried over before it replaces this
  // one.
  fresh.store_ = store_;
  *this = std::move(fresh);
}

int ProgressRecord::flagValue(const FlagRef& flag) const {
  switch (flag.of) {
    case FlagRef::Of::Step: return HitProcessArr[flag.index];
    case FlagRef::Of::Taken: return ObjectTakeArr[flag.index];
    case FlagRef::Of::Piece: return objectPiece(level_->stackItem, flag.index);
  }
  return 0;
}

// The rows hold the flags' values as they are now, not references to them.
OneBased<OneBased<int>> ProgressRecord::completionRows() const {
  OneBased<OneBased<int>> rows;
  for (const auto& rule : level_->rules) {
    OneBased<int> row;
    for (const FlagRef& flag : rule) row.push_back(flagValue(flag));
    rows.push_back(std::move(row));
  }
  return rows;
}

// For a rule of H3 and T1, step 3 done and item 1 not taken gives the row 1, 0, and the spot stays
// as it is; once both are 1 it is set. An empty row counts as fulfilled. Nothing is set back to 0
// here, so spots that start closed stay closed.
void ProgressRecord::UpdateFun() {
  ZoomCheckArray = completionRows();
  for (int k = 1; k <= ZoomCheckArray.size(); ++k) {
    // Indexing returns a copy, so one named row is needed for begin() and end() to belong to the
    // same table.
    const OneBased<int> row = ZoomCheckArray[k];
    if (std::count(row.begin(), row.end(), 1) == row.size()) CompleteArr.set(k, 1);
  }
}

void ProgressRecord::requireStackable(int n) const {
  if (!stackable(n))
    throw std::out_of_range("item " + std::to_string(n) + " is not stackable in " + std::string(level_->record));
}

size_t ProgressRecord::pieceIndex(int n, int k) const {
  // The item is checked before the piece, so the error names the right one of the two.
  requireStackable(n);
  if (k < 1 || k > static_cast<int>(stackPieces_.size()))
    throw std::out_of_range("item " + std::to_string(n) + " has no piece " + std::to_string(k));
  return static_cast<size_t>(k - 1);
}

// There is one counter per record; n only has to name the stackable item and selects nothing.
int& ProgressRecord::objectCount(int n) {
  requireStackable(n);
  return stackCount_;
}
int ProgressRecord::objectCount(int n) const {
  requireStackable(n);
  return stackCount_;
}
int& ProgressRecord::objectHitCount(int n) {
  requireStackable(n);
  return stackHitCount_;
}
int ProgressRecord::objectHitCount(int n) const {
  requireStackable(n);
  return stackHitCount_;
}
int& ProgressRecord::objectPiece(int n, int k) { return stackPieces_[pieceIndex(n, k)]; }
int ProgressRecord::objectPiece(int n, int k) const { return stackPieces_[pieceIndex(n, k)]; }

bool ProgressRecord::operator==(const ProgressRecord& o) const {
  auto fields = [](const ProgressRecord& r) {
    // level_ is compared by address, so equal records must share the same LevelData object. The
    // store handle is left out.
    return std::tie(r.level_, r.CompleteArr, r.HitProcessArr, r.ObjectTakeArr, r.array, r.total,
                    r.ZoomCheckArray, r.MHitArr, r.MHitObjArr, r.stackCount_, r.stackHitCount_,
                    r.stackPieces_);
  };
  return fields(*this) == fields(o);
}

void ProgressRecord::bind(StoreDatabase& db) { store_ = Store(db, progressStore(level_->number)); }

void ProgressRecord::SAVEFUN() { saveRecord(store_, *this); }

void ProgressRecord::LOADFUN() {
  // Start values come from the level's data, and the store handle is copied in so that the record
  // stays bound after the assignment.
  ProgressRecord initial(*level_);
  initial.store_ = store_;
  *this = loadRecord(store_, *this, initial);
}

void ProgressRecord::CLEARFUN() { store_.clear(); }

}  // namespace state
