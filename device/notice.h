#pragma once
// A platform notice (activation, network change, key down, …) with keyed subscribers:
// subscribing the same key again adds nothing, as the platform ignores a second subscription
// of the same handler.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class Notice {
 public:
  using Fn = std::function<void(Args...)>;
  void subscribe(const std::string& key, Fn fn) {
    for (auto& s : subs_)
      if (s.first == key) return;
    subs_.emplace_back(key, std::move(fn));
  }
  void unsubscribe(const std::string& key) {
    std::erase_if(subs_, [&](auto& s) { return s.first == key; });
  }
  bool subscribed(const std::string& key) const {
    return std::any_of(subs_.begin(), subs_.end(), [&](auto& s) { return s.first == key; });
  }
  size_t size() const { return subs_.size(); }
  void emit(Args... args) {
    auto now = subs_;  // a subscriber may subscribe or unsubscribe others
    for (auto& [key, fn] : now)
      if (subscribed(key)) fn(args...);
  }
  void clear() { subs_.clear(); }

 private:
  std::vector<std::pair<std::string, Fn>> subs_;
};

}  // namespace platform
