/*
 * Moves a level's countdown, score and two flags to and from that level's clock store. Saving and
 * loading go through the shared record functions, and value() and assign() give access to the
 * fields by key. bind() has to come first, as the store handle is made there.
 */
#include "state/clock_fields.h"

#include <stdexcept>
#include <tuple>

#include "state/one_based.h"
#include "state/stored_record.h"

namespace state {

void ClockFields::bind(StoreDatabase& db) { store_ = Store(db, clockStore(level_)); }

void ClockFields::save() { saveRecord(store_, *this); }

void ClockFields::load() {
  // The result replaces the whole object, so the start values carry the store handle along;
  // without it the loaded fields would no longer be bound.
  ClockFields initial(level_);
  initial.store_ = store_;
  *this = loadRecord(store_, *this, initial);
}

void ClockFields::clear() { store_.clear(); }

bool ClockFields::operator==(const ClockFields& o) const {
  // The store handle is left out: equality is about the level and its values.
  return std::tie(level_, timeCnt, score, gametimeStart, gameStatus) ==
         std::tie(o.level_, o.timeCnt, o.score, o.gametimeStart, o.gameStatus);
}

nlohmann::json ClockFields::value(std::string_view key) const {
  if (key == "timeCnt") return timeCnt;
  if (key == "score") return score;
  if (key == "gametimeStart") return gametimeStart;
  if (key == "gameStatus") return gameStatus;
  throw std::logic_error("the clock fields have no key " + std::string(key));
}

bool ClockFields::assign(std::string_view key, const nlohmann::json& v) {
  if (key == "timeCnt") {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. 86400
    // passes; -1 and 86401 do not.
    if (!v.is_number() || !(v.get<double>() >= 0 && v.get<double>() <= kMaxSeconds)) return false;
    timeCnt = v.get<double>();
    return true;
  }
  if (key == "score") {
    const auto s = intFromJson(v, 0, kMaxScore);
    if (s) score = *s;
    return s.has_value();
  }
  bool* flag = key == "gametimeStart" ? &gametimeStart : key == "gameStatus" ? &gameStatus : nullptr;
  // An unknown key is a programming error and throws, while a bad stored value only returns false
  // and leaves the field as it was.
  if (!flag) throw std::logic_error("the clock fields have no key " + std::string(key));
  if (!v.is_boolean()) return false;
  *flag = v.get<bool>();
  return true;
}

}  // namespace state
