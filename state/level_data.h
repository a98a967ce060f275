#pragma once
// What tells the four levels' progress records apart: sizes, initial values and the rows of the
// completion rule. The records themselves share one implementation (ProgressRecord).
#include <string_view>
#include <vector>

namespace state {

// A progress flag named by a completion-rule row.
struct FlagRef {
  enum class Of { Step, Taken, Piece } of;  // HitProcessArr, ObjectTakeArr, piece of the stackable item
  int index;
  bool operator==(const FlagRef&) const = default;
};

struct LevelData {
  int number;                     // level number 1..4
  std::string_view record;        // "Globe12", ...
  int zoomSpots;                  // entries of CompleteArr
  std::vector<int> startClosed;   // CompleteArr entries that start at 1
  int steps;                      // entries of HitProcessArr
  int total;                      // item ids 1..total; entries of ObjectTakeArr
  int stackItem;                  // id of the stackable item; 0 = none
  int stackPieces;                // its pieces
  std::vector<int> MHitArr;       // initial socket flags
  std::vector<int> MHitObjArr;    // item that belongs in each socket
  std::vector<std::vector<FlagRef>> rules;  // row k: the flags that exhaust zoom spot k
};

const LevelData& levelData(int level);  // throws std::out_of_range outside 1..4

}  // namespace state
