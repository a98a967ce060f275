#pragma once
// The engine's per-level tables, indexed by level number 1..4 (rows one-based; index 0 empty).
#include <string>
#include <vector>

namespace game::tables {

// Right and left arrows: the label where the level clip stands → the label it goes to.
struct Walk {
  std::vector<std::string> from, to;
};
const Walk& RIGHT(int level);  // RIGHTArr → RIGHTGOArr
const Walk& LEFT(int level);   // LEFTArr → LEFTGOArr

// Inspectable items: entry j is the item shown on page "a<j>"; the splice flag says whether the
// item leaves the panel when something is taken out of its page.
const std::vector<int>& INWINDArr(int level);
const std::vector<int>& INWSPLICEINDArr(int level);

// Stackable items, the pieces their target takes and the step flag set per piece placed.
const std::vector<int>& SAMEOBJArr(int level);
const std::vector<int>& SAMEOBJHITArr(int level);
const std::vector<int>& SAMEOBJHITVALArr(int level);

int viewCount(int level);
int pageCount(int level);

}  // namespace game::tables
