/*
 * Holds one position per level in memory and moves all of them to and from the store as a single
 * table under "FrameArr". bind has to come before save or load, and limit before the load it
 * should affect, because limits are consulted only while loading. A saved entry passes a shape
 * check and then its level's limits before it replaces the initial values.
 */
#include "state/position_records.h"

#include <spdlog/spdlog.h>

#include <stdexcept>

#include "state/one_based.h"
#include "state/stored_record.h"

namespace state {

namespace {

using nlohmann::json;

// Frames, stacking indices and zoom indices are small; anything near this is damage.
constexpr int kMaxIndex = 100000;

// ("", view frame, stacking index, zoom index, open)
json toJson(const PositionRecord& r) { return json::array({"", r.CurFrame, r.IdNum, r.TopCount, r.DOWNPRESSED}); }

std::optional<PositionRecord> recordFromJson(const json& j) {
  // The size test comes before the indexing, so j[0] and j[4] exist when they are read.
  if (!j.is_array() || j.size() != 5 || j[0] != "" || !j[4].is_boolean()) return {};
  const auto frame = intFromJson(j[1], 0, kMaxIndex);
  const auto index = intFromJson(j[2], 0, kMaxIndex);
  const auto zoom = intFromJson(j[3], 0, kMaxIndex);
  if (!frame || !index || !zoom) return {};
  return PositionRecord{*frame, *index, *zoom, j[4].get<bool>()};
}

}  // namespace

PositionRecord& PositionRecords::operator[](int level) {
  if (level < 1 || level > kLevels) throw std::out_of_range("no position record for level " + std::to_string(level));
  return records_[static_cast<size_t>(level - 1)];
}

const PositionRecord& PositionRecords::operator[](int level) const {
  // Borrows the range check of the other overload, which changes nothing itself, so dropping const
  // here modifies no record.
  return const_cast<PositionRecords&>(*this)[level];
}

void PositionRecords::limit(int level, PlaceLimits limits) {
  (*this)[level];  // throws outside 1..4
  limits_[static_cast<size_t>(level - 1)] = limits;
}

std::string PositionRecords::outsideLimits(int level, const PositionRecord& r) const {
  // There is no range check here: level has to be 1..4 already, as it is in load's loop.
  const PlaceLimits& l = limits_[static_cast<size_t>(level - 1)];
  // With 12 views, frame 12 passes and frame 13 is refused; frame 0 passes too, as the mark of a
  // level never entered.
  if (l.views > 0 && r.CurFrame > l.views)
    return "is view " + std::to_string(r.CurFrame) + " of " + std::to_string(l.views);
  if (l.zoomSpots > 0 && r.TopCount > l.zoomSpots)
    return "has zoom spot " + std::to_string(r.TopCount) + " of " + std::to_string(l.zoomSpots) + " open";
  return {};
}

void PositionRecords::bind(StoreDatabase& db) { store_ = Store(db, mainStore()); }

void PositionRecords::save() { saveRecord(store_, *this); }

// The four places share one key but are four rooms' own: a place that cannot be used costs only
// its room's place, and the other rooms keep theirs.
void PositionRecords::load() {
  // This has to precede the reset below, which would otherwise discard the places held in memory.
  if (keepsUnsaved(store_)) return;
  const json values = store_.read();
  // Resetting first means that every later return, and each refused entry, leaves initial places
  // rather than those of an earlier load.
  records_ = {};
  const auto table = values.find("FrameArr");
  if (table == values.end()) return;
  if (!table->is_array() || table->size() != kLevels + 1 || (*table)[0] != "") {
    reportUnusable(store_, "the value under \"FrameArr\" has the wrong shape");
    return;
  }
  for (int level = 1; level <= kLevels; ++level) {
    const auto r = recordFromJson((*table)[static_cast<size_t>(level)]);
    const std::string why = !r ? "has the wrong shape" : outsideLimits(level, *r);
    if (why.empty()) {
      (*this)[level] = *r;
      continue;
    }
    spdlog::warn("[save] store \"{}\": level {}'s place under \"FrameArr\" cannot be used ({}); level {} "
                 "starts from its initial place, the other levels keep theirs",
                 store_.name(), level, why, level);
  }
}

void PositionRecords::clear() { store_.clear(); }

json PositionRecords::value(std::string_view key) const {
  if (key != "FrameArr") throw std::logic_error("the position records have no key " + std::string(key));
  json table = json::array({""});
  // The record of level 1 lands in slot 1, after the empty text, which is the layout load expects.
  for (const PositionRecord& r : records_) table.push_back(toJson(r));
  return table;
}

}  // namespace state
