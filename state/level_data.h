#pragma once
// What tells the levels' progress records apart: sizes, initial values and the rows of the
// completion rule. They come from the level's own table (levels/level<N>/scene.json, its
// "record" and "stack" sections); the records themselves share one implementation.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace state {

// A progress flag named by a completion-rule row.
struct FlagRef {
  enum class Of { Step, Taken, Piece } of;  // HitProcessArr, ObjectTakeArr, piece of the stackable item
  int index;
  bool operator==(const FlagRef&) const = default;
};

struct LevelData {
  int number = 0;                 // level number 1..4
  std::string record;             // the record's name, "Globe12", ...
  int zoomSpots = 0;              // entries of CompleteArr
  std::vector<int> startClosed;   // CompleteArr entries that start at 1
  int steps = 0;                  // entries of HitProcessArr
  int total = 0;                  // item ids 1..total; entries of ObjectTakeArr
  int stackItem = 0;              // id of the stackable item; 0 = none
  int stackPieces = 0;            // its pieces
  std::vector<int> MHitArr;       // initial socket flags
  std::vector<int> MHitObjArr;    // item that belongs in each socket
  std::vector<std::vector<FlagRef>> rules;  // row k: the flags that exhaust zoom spot k

  // From a level table's "record" section (and the stackable item of its "stack" section);
  // throws std::invalid_argument naming `where` and the field.
  static LevelData parse(int number, const nlohmann::json& record, const nlohmann::json& stack,
                         const std::string& where);
};

}  // namespace state
