#pragma once
// The game's tables are indexed from 1; slot 0 holds an empty text, which is how they look in
// the stores: ["", 0, 1, ...]. Rows of nested tables are one-based too.
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace state {

// No table of the game comes near this; a longer one read from a store is damage.
inline constexpr int kMaxEntries = 1000;

template <class T>
class OneBased {
 public:
  OneBased() = default;
  OneBased(std::initializer_list<T> entries) : entries_(entries) {}
  explicit OneBased(std::vector<T> entries) : entries_(std::move(entries)) {}
  explicit OneBased(int count, const T& fill = T{}) : entries_(static_cast<size_t>(count), fill) {}

  int size() const { return static_cast<int>(entries_.size()); }  // slot 0 not counted
  bool empty() const { return entries_.empty(); }

  // Reading past the end (or at 0) gives the empty value; the table does not grow.
  T operator[](int i) const { return i >= 1 && i <= size() ? entries_[i - 1] : T{}; }

  // Writing past the end grows the table, with empty values in between.
  void set(int i, T value) {
    if (i < 1 || i > kMaxEntries)
      throw std::out_of_range("one-based table index " + std::to_string(i) + " is outside 1.." +
                              std::to_string(kMaxEntries));
    if (i > size()) entries_.resize(static_cast<size_t>(i));
    entries_[i - 1] = std::move(value);
  }
  void push_back(T value) { entries_.push_back(std::move(value)); }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool operator==(const OneBased&) const = default;

 private:
  std::vector<T> entries_;
};

template <class T>
void to_json(nlohmann::json& j, const OneBased<T>& table) {
  j = nlohmann::json::array({""});
  for (const T& e : table) j.push_back(e);
}

// Reads a one-based table, or nothing when `j` is not one: not a list, no "" in slot 0, longer
// than kMaxEntries, or an entry that `entry` (json -> std::optional<T>) refuses.
template <class T, class Entry>
std::optional<OneBased<T>> oneBasedFromJson(const nlohmann::json& j, Entry entry) {
  if (!j.is_array() || j.empty() || j.size() - 1 > static_cast<size_t>(kMaxEntries)) return {};
  if (!j[0].is_string() || !j[0].get_ref<const std::string&>().empty()) return {};
  OneBased<T> table;
  for (size_t i = 1; i < j.size(); ++i) {
    std::optional<T> e = entry(j[i]);
    if (!e) return {};
    table.push_back(std::move(*e));
  }
  return table;
}

// An integer in lo..hi, or nothing (booleans and fractions are not integers here).
inline std::optional<int> intFromJson(const nlohmann::json& j, long long lo, long long hi) {
  if (!j.is_number_integer()) return {};
  if (j.is_number_unsigned() && j.get<unsigned long long>() > static_cast<unsigned long long>(hi))
    return {};
  const long long v = j.get<long long>();
  if (v < lo || v > hi) return {};
  return static_cast<int>(v);
}

inline std::optional<int> flagFromJson(const nlohmann::json& j) { return intFromJson(j, 0, 1); }

inline std::optional<OneBased<int>> flagsFromJson(const nlohmann::json& j) {
  return oneBasedFromJson<int>(j, flagFromJson);
}

}  // namespace state
