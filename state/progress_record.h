#pragma once
// A level's progress record: step flags, item-taken flags, the inventory, the stackable item's
// counters and the completion rule that makes a zoom spot inert once it has nothing left to
// offer. One implementation for all four levels; what differs between them is LevelData.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "state/level_data.h"
#include "state/one_based.h"
#include "state/store.h"

namespace state {

class StoreDatabase;

class ProgressRecord {
 public:
  explicit ProgressRecord(const LevelData& level);  // every field at its initial value

  OneBased<int> CompleteArr;     // 1 = zoom spot k is exhausted and takes no clicks
  OneBased<int> HitProcessArr;   // 1 = step i has happened
  OneBased<int> ObjectTakeArr;   // 1 = item N was picked up
  std::vector<int> array;        // the inventory: item ids in panel order, from index 0
  int total;                     // item ids are 1..total
  OneBased<OneBased<int>> ZoomCheckArray;  // row k: the values of spot k's flags at the last UpdateFun
  OneBased<int> MHitArr;         // socket k is filled
  OneBased<int> MHitObjArr;      // the item that belongs in socket k

  // The stackable item's counters, OBJECT<n>COUNT (pieces in hand), OBJECT<n>HITCOUNT (pieces
  // placed) and OBJECT<n>COUNT_<k> (piece k picked up). Throw std::out_of_range when item n is
  // not stackable in this level or k is not one of its pieces.
  bool stackable(int n) const { return n != 0 && n == level_->stackItem; }
  int& objectCount(int n);
  int objectCount(int n) const;
  int& objectHitCount(int n);
  int objectHitCount(int n) const;
  int& objectPiece(int n, int k);
  int objectPiece(int n, int k) const;

  // Rebuilds ZoomCheckArray from the current flags and sets CompleteArr entry k to 1 when row k
  // is all 1. Never sets an entry back to 0: only a level script reopens a spot.
  void UpdateFun();
  // Every field back to its initial value; the level store is not touched.
  void reset_fun();

  // The level store: bind once, before the first save or load.
  void bind(StoreDatabase& db);
  Store& store() { return store_; }
  void SAVEFUN();   // writes every key of the level store, flushed before it returns
  void LOADFUN();   // every field from the store; initial values where it holds nothing usable
  void CLEARFUN();  // clears the level store

  const LevelData& level() const { return *level_; }
  bool operator==(const ProgressRecord& other) const;  // same level, same progress

  // How the fields meet the store (see stored_record.h).
  nlohmann::json value(std::string_view key) const;
  bool assign(std::string_view key, const nlohmann::json& v);
  std::string inconsistency() const;

 private:
  int flagValue(const FlagRef& flag) const;
  OneBased<OneBased<int>> completionRows() const;
  void requireStackable(int n) const;
  size_t pieceIndex(int n, int k) const;

  const LevelData* level_;
  int stackCount_ = 0;
  int stackHitCount_ = 0;
  std::vector<int> stackPieces_;
  Store store_;
};

}  // namespace state
