#pragma once
// A level's own copy of the play clock, kept in the level's clock store between sessions.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "state/store.h"

namespace state {

class StoreDatabase;

class ClockFields {
 public:
  explicit ClockFields(int level) : level_(level) {}

  // A countdown of a day or a score past this is damage, not play. The clock makes no score past
  // kMaxScore, so that every score the game saves is one it reads back.
  static constexpr double kMaxSeconds = 86400;
  static constexpr int kMaxScore = 1'000'000'000;

  double timeCnt = 0;          // seconds to the next advertising break
  int score = 0;
  bool gametimeStart = false;  // the level's clock is started
  bool gameStatus = false;     // the level is finished

  // The level's clock store: bind once, before the first save or load.
  void bind(StoreDatabase& db);
  Store& store() { return store_; }
  void save();   // the four fields, flushed before it returns
  void load();   // the four fields; start values where the store holds nothing usable
  void clear();

  int level() const { return level_; }
  bool operator==(const ClockFields& o) const;

  // How the fields meet the store (see stored_record.h).
  nlohmann::json value(std::string_view key) const;
  bool assign(std::string_view key, const nlohmann::json& v);
  std::string inconsistency() const { return {}; }

 private:
  int level_;
  Store store_;
};

}  // namespace state
