/*
 * Holds the fixed data of levels 1 to 4 and hands it out by level number. Rows are one-based, with
 * a placeholder at index 0, and rows describing the same items run in parallel, so an index found
 * in one is used in the others. Each accessor passes its level through clampLevel first.
 */
#include "engine/level_tables.h"

#include <array>

namespace game::tables {

namespace {

// Each view leads to its neighbour on one side; the views form a row, not a ring.
Walk walk(int views, int step) {
  // For 4 views and step 1 the pairs are a1 to a2, a2 to a3 and a3 to a4; a4 gets no entry, as
  // nothing lies beyond it.
  Walk w{{""}, {""}};
  for (int v = 1; v <= views; ++v)
    if (v + step >= 1 && v + step <= views) {
      w.from.push_back("a" + std::to_string(v));
      w.to.push_back("a" + std::to_string(v + step));
    }
  return w;
}

const std::array<int, 5> kViews = {0, 5, 4, 5, 4};

const std::array<std::vector<int>, 5> kInWind = {{
    {0},
    {0, 9, 3, 22, 6, 23, 24, 20, 5},
    {0, 2, 17, 12, 16, 15},
    {0, 12, 16, 8, 25, 17, 2, 10, 7},
    {0, 16, 2, 25, 12, 20},
}};
// Must keep the order and length of kInWind, because PANSPLICEFUN reads both with one index.
const std::array<std::vector<int>, 5> kInWindSplice = {{
    {0},
    {0, 0, 1, 0, 1, 1, 1, 1, 0},
    {0, 1, 1, 0, 1, 0},
    {0, 1, 1, 0, 1, 0, 0, 0, 1},
    {0, 1, 1, 0, 1, 1},
}};
const std::array<std::vector<int>, 5> kSameObj = {{{0}, {0}, {0, 4}, {0, 4}, {0}}};
const std::array<std::vector<int>, 5> kSameObjHit = {{{0}, {0}, {0, 4}, {0, 4}, {0}}};
const std::array<std::vector<int>, 5> kSameObjHitVal = {{{0}, {0}, {0, 32, 33, 34, 35}, {0, 53, 54, 55, 56}, {0}}};

// Any other level maps to row 0, which holds no items, so the lookups stay in range.
int clampLevel(int level) { return level >= 1 && level <= 4 ? level : 0; }

}  // namespace

const Walk& RIGHT(int level) {
  static const std::array<Walk, 5> t = {Walk{}, walk(5, 1), walk(4, 1), walk(5, 1), walk(4, 1)};
  return t[clampLevel(level)];
}

const Walk& LEFT(int level) {
  static const std::array<Walk, 5> t = {Walk{}, walk(5, -1), walk(4, -1), walk(5, -1), walk(4, -1)};
  return t[clampLevel(level)];
}

const std::vector<int>& INWINDArr(int level) { return kInWind[clampLevel(level)]; }
const std::vector<int>& INWSPLICEINDArr(int level) { return kInWindSplice[clampLevel(level)]; }
const std::vector<int>& SAMEOBJArr(int level) { return kSameObj[clampLevel(level)]; }
const std::vector<int>& SAMEOBJHITArr(int level) { return kSameObjHit[clampLevel(level)]; }
const std::vector<int>& SAMEOBJHITVALArr(int level) { return kSameObjHitVal[clampLevel(level)]; }
int viewCount(int level) { return kViews[clampLevel(level)]; }
// The placeholder is not a page: level 1 has 9 entries and 8 pages.
int pageCount(int level) { return static_cast<int>(kInWind[clampLevel(level)].size()) - 1; }

}  // namespace game::tables
