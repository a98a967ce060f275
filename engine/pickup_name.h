#pragma once
// Pickup names: obj<N>_<k>, N the item id (one or two digits), k 0 for a whole item or the
// piece number 1..4 of a stackable item.
#include <string>

namespace game {

struct Pickup {
  bool valid = false;
  int item = 0;
  int piece = 0;  // 0: a whole item
};

inline Pickup parsePickupName(const std::string& name) {
  Pickup p;
  if ((name.size() != 6 && name.size() != 7) || name.compare(0, 3, "obj") != 0 || name[name.size() - 2] != '_')
    return p;
  std::string digits = name.substr(3, name.size() - 5);
  char k = name.back();
  for (char c : digits)
    if (c < '0' || c > '9') return p;
  if (k < '0' || k > '4') return p;
  p.item = std::stoi(digits);
  p.piece = k - '0';
  p.valid = p.item > 0;
  return p;
}

}  // namespace game
