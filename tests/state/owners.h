/*
 * Holds a progress record, a clock or the position records in one variant, so a test can loop over
 * store infos without knowing the type behind each. The constructor chooses the type from the info
 * and, for a variant other than 0, passes the initial value through the matching played overload.
 * After that, bind, save and load forward to whatever is held. Bind has to come first, since a
 * progress record throws when it is saved or loaded unbound.
 */
#pragma once
// The owner of any of the nine stores behind one face, so that tests can walk the store table,
// with two "played" versions of each that differ from each other and from the initial values.
#include <algorithm>
#include <string_view>
#include <type_traits>
#include <variant>

#include "state/clock_fields.h"
#include "state/position_records.h"
#include "support/levels.h"
#include "state/progress_record.h"
#include "state/store_table.h"

namespace state_testing {

class Owner {
 public:
  // variant 0: initial values; 1 and 2: two different games in progress.
  Owner(const state::StoreInfo& info, int variant);

  void bind(state::StoreDatabase& db);
  void save();
  void load();
  // Variants compare equal only when both hold the same type and the held values are equal.
  bool operator==(const Owner& o) const { return owner_ == o.owner_; }

 private:
  std::variant<state::ProgressRecord, state::ClockFields, state::PositionRecords> owner_;
};

namespace detail {

using namespace state;

// Looks the key up in the level's own key list. A field the level does not store must keep its
// initial value, or it could not come back in a round trip.
inline bool stores(const ProgressRecord& r, std::string_view key) {
  const auto& keys = progressStore(r.level().number).keys;
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

inline ProgressRecord played(ProgressRecord r, int v) {
  r.HitProcessArr.set(v, 1);
  r.HitProcessArr.set(10 + v, 1);
  if (v == 2) r.HitProcessArr.set(r.level().steps + 1, 1);  // grown past its initial end
  r.ObjectTakeArr.set(v + 2, 1);
  r.array = v == 1 ? std::vector<int>{3, 1} : std::vector<int>{2, 5, 7};
  r.CompleteArr.set(v, 1);
  // Runs after the line above, so the 0 wins where both name the same spot, as with v = 1 and an
  // empty startClosed.
  r.CompleteArr.set(r.level().startClosed.empty() ? 1 : r.level().startClosed[0], 0);
  if (r.stackable(4)) {
    r.objectCount(4) = v;
    r.objectHitCount(4) = v == 1 ? 0 : 2;
    // Variant 1 sets pieces 1 and 2, variant 2 sets 2 and 3, which stays inside the valid range of
    // 1 to 4.
    r.objectPiece(4, v) = 1;
    r.objectPiece(4, v + 1) = 1;
  }
  if (stores(r, "MHitArr")) r.MHitArr.set(v, 1);
  // Writes one past the current end, so variant 2 also covers a table that has grown.
  if (stores(r, "MHitObjArr") && v == 2) r.MHitObjArr.set(r.MHitObjArr.size() + 1, 9);
  if (v == 2) r.total -= 1;
  r.UpdateFun();
  return r;
}

inline ClockFields played(ClockFields c, int v) {
  // Gives 466.5 for variant 1 and 453 for variant 2; the half checks that fractions survive
  // storing.
  c.timeCnt = 480 - 13.5 * v;
  c.score = 70 * v;
  c.gametimeStart = v == 1;
  c.gameStatus = v == 2;
  return c;
}

inline PositionRecords played(PositionRecords p, int v) {
  // Every level gets different numbers, so mixed-up levels show: with v = 2, level 3 becomes {5,
  // 2, 6, false}.
  for (int level = 1; level <= PositionRecords::kLevels; ++level)
    p[level] = {level + v, v, 3 * v, v == 1};
  return p;
}

template <class T>
T version(T initial, int v) {
  // The type of initial selects the played overload.
  return v == 0 ? initial : played(std::move(initial), v);
}

}  // namespace detail

// The variant must hold something before the switch assigns the real owner, hence the placeholder.
inline Owner::Owner(const state::StoreInfo& info, int variant) : owner_(state::PositionRecords()) {
  using namespace state;
  using detail::version;
  switch (info.holds) {
    case StoreHolds::Progress: owner_ = version(ProgressRecord(testing_support::levelData(info.level)), variant); break;
    case StoreHolds::Clock: owner_ = version(ClockFields(info.level), variant); break;
    case StoreHolds::Positions: owner_ = version(PositionRecords(), variant); break;
    case StoreHolds::Settings: break;  // not one of the saved-game stores
  }
}

inline void Owner::bind(state::StoreDatabase& db) {
  std::visit([&](auto& o) { o.bind(db); }, owner_);
}

inline void Owner::save() {
  std::visit([](auto& o) {
    // The lambda is compiled once per held type and if constexpr drops the other branch, so no
    // type needs both spellings of the call.
    if constexpr (std::is_same_v<std::decay_t<decltype(o)>, state::ProgressRecord>) o.SAVEFUN(); else o.save();
  }, owner_);
}

inline void Owner::load() {
  std::visit([](auto& o) {
    if constexpr (std::is_same_v<std::decay_t<decltype(o)>, state::ProgressRecord>) o.LOADFUN(); else o.load();
  }, owner_);
}

}  // namespace state_testing
