// How a progress record meets its level store: one key per field, values checked on the way in.
#include <set>
#include <stdexcept>

#include "state/progress_record.h"

namespace state {

namespace {

using nlohmann::json;

// The stackable item's keys: OBJECT<n>COUNT, OBJECT<n>HITCOUNT, OBJECT<n>COUNT_<k>.
std::string countKey(int n) { return "OBJECT" + std::to_string(n) + "COUNT"; }
std::string hitCountKey(int n) { return "OBJECT" + std::to_string(n) + "HITCOUNT"; }
// Item 7's piece 2, for example, is kept under OBJECT7COUNT_2: the count key with the piece number
// appended.
std::string pieceKey(int n, int k) { return countKey(n) + "_" + std::to_string(k); }

// Moves a parsed value into its field only when parsing succeeded, so a rejected value leaves the
// field as it was and the caller gets false.
template <class T>
bool take(std::optional<T> parsed, T& field) {
  if (!parsed) return false;
  field = std::move(*parsed);
  return true;
}

// One bad element rejects the whole list, so an inventory is never half loaded. An empty array is
// a valid, empty inventory and differs from the empty optional that signals failure. Duplicate ids
// pass here and are caught by inconsistency().
std::optional<std::vector<int>> idsFromJson(const json& j) {
  if (!j.is_array() || j.size() > static_cast<size_t>(kMaxEntries)) return {};
  std::vector<int> ids;
  for (const json& e : j) {
    const auto id = intFromJson(e, 1, kMaxEntries);
    if (!id) return {};
    ids.push_back(*id);
  }
  return ids;
}

}  // namespace

json ProgressRecord::value(std::string_view key) const {
  if (key == "CompleteArr") return CompleteArr;
  if (key == "HitProcessArr") return HitProcessArr;
  if (key == "ObjectTakeArr") return ObjectTakeArr;
  if (key == "array") return array;
  if (key == "total") return total;
  if (key == "ZoomCheckArray") return ZoomCheckArray;
  if (key == "MHitArr") return MHitArr;
  if (key == "MHitObjArr") return MHitObjArr;
  // A stackItem of 0 means the level has no stackable item: stackable() is then false, and an
  // OBJECT key falls through to the throw.
  const int n = level_->stackItem;
  if (stackable(n)) {
    if (key == countKey(n)) return stackCount_;
    if (key == hitCountKey(n)) return stackHitCount_;
    for (int k = 1; k <= level_->stackPieces; ++k)
      if (key == pieceKey(n, k)) return objectPiece(n, k);
  }
  throw std::logic_error(std::string(level_->record) + " has no field for the key " + std::string(key));
}

// A value that does not parse gives false, while a key without a field throws, since that is a
// mistake in the calling code and not in the stored data. Keys arrive one at a time, so rules that
// span several fields are left to inconsistency().
bool ProgressRecord::assign(std::string_view key, const json& v) {
  if (key == "CompleteArr") return take(flagsFromJson(v), CompleteArr);
  if (key == "HitProcessArr") return take(flagsFromJson(v), HitProcessArr);
  if (key == "ObjectTakeArr") return take(flagsFromJson(v), ObjectTakeArr);
  if (key == "array") return take(idsFromJson(v), array);
  if (key == "total") return take(intFromJson(v, 1, kMaxEntries), total);
  if (key == "ZoomCheckArray") return take(oneBasedFromJson<OneBased<int>>(v, flagsFromJson), ZoomCheckArray);
  if (key == "MHitArr") return take(flagsFromJson(v), MHitArr);
  if (key == "MHitObjArr")
    return take(oneBasedFromJson<int>(v, [](const json& e) { return intFromJson(e, 1, kMaxEntries); }),
                MHitObjArr);
  const int n = level_->stackItem, pieces = level_->stackPieces;
  if (stackable(n)) {
    if (key == countKey(n)) return take(intFromJson(v, 0, pieces), stackCount_);
    if (key == hitCountKey(n)) return take(intFromJson(v, 0, pieces), stackHitCount_);
    for (int k = 1; k <= pieces; ++k)
      if (key == pieceKey(n, k)) return take(flagFromJson(v), objectPiece(n, k));
  }
  throw std::logic_error(std::string(level_->record) + " has no field for the key " + std::string(key));
}

// What the level can show bounds what a store may hold: every item in hand needs a panel slot,
// and the level has `level().total` of them.
std::string ProgressRecord::inconsistency() const {
  // Checked first because the ids below are compared with this record's total alone: once total is
  // within the level's, so is an id that does not exceed it. A smaller total is accepted.
  if (total > level_->total)
    return "total is " + std::to_string(total) + ", the level has " + std::to_string(level_->total) + " items";
  std::set<int> seen;
  for (int id : array) {
    if (id > total) return "the inventory holds item " + std::to_string(id) + " of " + std::to_string(total);
    // insert() gives false in second for an id already seen. With a total of 5, the inventory 2,
    // 5, 2 passes the range check and stops at its third entry, reported as item 2 held twice.
    if (!seen.insert(id).second) return "the inventory holds item " + std::to_string(id) + " twice";
  }
  for (int id : MHitObjArr)
    if (id > total) return "a socket takes item " + std::to_string(id) + " of " + std::to_string(total);
  return {};
}

}  // namespace state
