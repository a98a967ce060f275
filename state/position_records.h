#pragma once
// Where the player stands in each level, kept together in the main store so that Continue
// reopens the same view and zoom spot, also after the app was closed.
#include <array>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "state/store.h"

namespace state {

class StoreDatabase;

struct PositionRecord {
  int CurFrame = 0;          // the level clip's frame; 0 = the level was never entered
  int IdNum = 0;             // stacking index the open zoom spot had before it was raised
  int TopCount = 0;          // the open zoom spot's index; 0 = none
  bool DOWNPRESSED = false;  // a zoom spot is open
  bool operator==(const PositionRecord&) const = default;
};

// What a level can show. A saved place outside it is damage: it is refused when the main store is
// read, not found out in play. 0 = not known yet, only the general bound holds.
struct PlaceLimits {
  int views = 0;      // the level clip has one frame per view
  int zoomSpots = 0;  // zoom spots are 1..zoomSpots
};

// FrameArr: one position record per level number, 1..4.
class PositionRecords {
 public:
  static constexpr int kLevels = 4;

  PositionRecord& operator[](int level);  // throws std::out_of_range outside 1..4
  const PositionRecord& operator[](int level) const;
  bool operator==(const PositionRecords& o) const { return records_ == o.records_; }

  // The level's limits, checked by every load from then on.
  void limit(int level, PlaceLimits limits);

  // The main store: bind once, before the first save or load.
  void bind(StoreDatabase& db);
  Store& store() { return store_; }
  void save();  // all four records, flushed before it returns
  void load();  // all four from the store; (0, 0, 0, false) for a level it holds nothing usable of
  void clear();

  // The stored value of `key` (see stored_record.h).
  nlohmann::json value(std::string_view key) const;

 private:
  std::string outsideLimits(int level, const PositionRecord& r) const;  // empty: within them
  std::array<PositionRecord, kLevels> records_{};
  std::array<PlaceLimits, kLevels> limits_{};
  Store store_;
};

}  // namespace state
