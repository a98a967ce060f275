#include "state/level_data.h"

#include <array>
#include <stdexcept>
#include <string>

namespace state {

namespace {

using Row = std::vector<FlagRef>;
constexpr FlagRef H(int step) { return {FlagRef::Of::Step, step}; }
constexpr FlagRef T(int item) { return {FlagRef::Of::Taken, item}; }
constexpr FlagRef P(int piece) { return {FlagRef::Of::Piece, piece}; }
const Row none;  // the level has fewer zoom spots

// The completion rule: zoom spot k is exhausted once every flag of its row is 1.
// H i: step i done; T N: item N taken; P k: piece k of the level's stackable item taken.
struct RuleRow {
  int spot;
  Row level[4];
};
const RuleRow kRules[] = {
    // spot  level one     level two       level three     level four
    {1,    {{H(8)},        {T(7)},         {T(1)},         {T(1)}}},
    {2,    {{T(1)},        {T(10)},        {T(8), T(7)},   {T(14)}}},
    {3,    {{H(12)},       {P(4), T(16)},  {T(3), T(5)},   {H(17)}}},
    {4,    {{T(2)},        {H(19)},        {T(2)},         {H(27)}}},
    {5,    {{T(3)},        {H(31)},        {T(6)},         {T(19)}}},
    {6,    {{T(4)},        {H(3)},         {T(9)},         {T(27)}}},
    {7,    {{T(5)},        {P(3), T(15)},  {P(1)},         {T(6), T(3)}}},
    {8,    {{H(21)},       {H(10)},        {P(2)},         {T(24)}}},
    {9,    {{T(6)},        {T(12)},        {T(10)},        {T(17)}}},
    {10,   {{T(7)},        {T(9), P(2)},   {H(25)},        {T(16)}}},
    {11,   {{H(5)},        {T(5)},         {T(11)},        {T(26)}}},
    {12,   {{T(8)},        {T(1), T(2)},   {H(37)},        {T(25)}}},
    {13,   {{H(14)},       {T(17)},        {T(13)},        {T(11)}}},
    {14,   {{H(29)},       {T(3)},         {T(14)},        {T(10)}}},
    {15,   {{T(14)},       {H(42)},        {T(17)},        {T(9)}}},
    {16,   {{T(11), T(12)}, {H(16)},       {H(40)},        {T(7)}}},
    {17,   {{T(16)},       none,           {T(15)},        {T(22)}}},
    {18,   {{T(19)},       none,           {H(21)},        {H(33)}}},
    {19,   {{T(17)},       none,           {H(60)},        {T(20)}}},
    {20,   {{T(18)},       none,           {T(18)},        {T(8)}}},
    {21,   {{T(20)},       none,           {H(9)},         {T(15)}}},
    {22,   {{T(21)},       none,           {T(20)},        {T(4)}}},
    {23,   {{T(22)},       none,           {P(4)},         none}},
    {24,   {{T(23)},       none,           {P(3)},         none}},
    {25,   {{T(24)},       none,           {H(62)},        none}},
    {26,   {{H(52)},       none,           {T(22)},        none}},
    {27,   {{T(25)},       none,           {H(49)},        none}},
};

// Sizes and initial values; every entry not listed starts at 0.
LevelData sizes(int number) {
  switch (number) {
    //                 record     spots  start closed  steps  total  stackable  MHitArr  MHitObjArr
    case 1: return {1, "Globe12", 27,    {3, 12},      53,    32,    0, 0,      {0, 0},  {2, 7}, {}};
    case 2: return {2, "Globe1",  16,    {5, 10},      42,    20,    4, 4,      {},      {},     {}};
    case 3: return {3, "Globe2",  27,    {16, 25, 27}, 63,    28,    4, 4,      {},      {},     {}};
    case 4: return {4, "Globe3",  22,    {},           33,    27,    0, 0,      {},      {},     {}};
  }
  throw std::out_of_range("no level " + std::to_string(number));
}

LevelData build(int number) {
  LevelData d = sizes(number);
  for (const RuleRow& r : kRules)
    if (r.spot <= d.zoomSpots) d.rules.push_back(r.level[number - 1]);
  return d;
}

}  // namespace

const LevelData& levelData(int level) {
  static const std::array<LevelData, 4> levels = {build(1), build(2), build(3), build(4)};
  if (level < 1 || level > 4) throw std::out_of_range("no level " + std::to_string(level));
  return levels[level - 1];
}

}  // namespace state
