#pragma once
// A level as data: its views, walks and arrows, inventory tables, stackable item, record sizes
// and completion rule, and for every clip of its art (views, zoom spots, thumbnails, inner clips,
// inspection pages, props, puzzles) the steps each label runs on arrival. Loaded from
// levels/<level>/scene.json; the format is described in levels/README.md.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/step_table.h"
#include "state/level_data.h"
#include "state/progress_record.h"

namespace game {

class SceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A test of the progress record: flag i set (H), item N taken (T), piece k of item N taken (P).
struct Condition {
  enum class Kind { Always, Flag, Taken, Piece } kind = Kind::Always;
  int a = 0, b = 0;
  bool negate = false;
};

// One step of a row, its operands by kind (see the step table).
struct Step {
  const StepDef* def = nullptr;
  std::string label;        // a label or frame number of this clip
  std::string child;        // a child path, or a pickup's name
  std::string name;         // a prop, lock, swap puzzle or the level's own puzzle
  int item = 0;             // an item id
  int flag = 0;             // a step flag (0: none)
  int spot = 0;             // a zoom spot
  std::vector<int> flags;   // further step flags
  Condition cond;           // if
  std::vector<Step> then, otherwise;
  std::string text;         // the step as written, for messages
  bool is(const char* stepName) const;
};
using Row = std::vector<Step>;

// The labels of one clip and what each runs on arrival.
struct ClipRows {
  std::map<std::string, Row> labels;
};

struct ThumbState {
  std::string label;  // "a2" or "a3"
  Condition show;
  std::vector<std::string> copies;  // pickup pictures on the thumbnail, hidden once taken
  std::vector<std::string> offers;  // pickups on the thumbnail that can be taken there
  Row then;
};

// A later picture of an item in the panel: the slot shows its label once the condition holds.
struct ItemPicture {
  std::string label;
  Condition show;
};

struct Thumb {
  std::vector<ThumbState> states;  // the later step first
  bool sockets = false;            // socket marks drawn while no state holds
  int stackItem = 0;               // stackable sockets drawn while no state holds
};

struct Spot {
  int k = 0, view = 0;
  std::optional<Thumb> thumb;
  ClipRows inner;
};

struct View {
  int n = 0, first = 0, last = 0;
  std::vector<std::string> props;    // clip names on the view, hooked with the prop rows of the same name
  std::vector<std::string> pickups;  // pickups lying on the view
};

struct CycleLock {
  std::string id;  // the spot number as text
  char form = 'd';
  int wheels = 0, wrap = 0;
  std::vector<int> answer;  // one-based
  int clue = 0, done = 0, consumes = 0;
  std::string solved = "a3";
};

struct SwapPuzzle {
  std::string id;
  int tiles = 0;
  std::vector<int> FINARRAY, frmArr1;         // one-based
  std::vector<std::vector<int>> nextArr1;     // one-based
  int clue = 0, done = 0, consumes = 0;
  std::string solved;
};

// One step of the level's walkthrough: what it achieves. The Hint button opens the first step
// whose achievements the player's record does not hold yet.
struct HintStep {
  std::vector<int> flags;  // step flags it sets
  std::vector<int> items;  // items it takes
};

// Right and left arrows: the label where the level clip stands → the label it goes to.
struct Walk {
  std::vector<std::string> from, to;  // one-based: RIGHTArr → RIGHTGOArr, LEFTArr → LEFTGOArr
};

struct SceneTable {
  int level = 0;
  std::string tag, name;
  std::string script;  // the level's own script class, when it has a puzzle no row can say
  int views = 0, pages = 0;
  Walk RIGHT, LEFT;
  std::vector<std::vector<int>> BtnVisibleArray;  // one-based rows of (Right, Left, Up, Down)
  std::string panel, flying;                      // the inventory's content clip and flying picture
  std::vector<int> INWINDArr, INWSPLICEINDArr;    // one-based: the item of page j, its splice flag
  std::map<int, std::vector<ItemPicture>> itemPictures;  // item → its later panel pictures, the later first
  std::vector<int> SAMEOBJArr, SAMEOBJHITArr, SAMEOBJHITVALArr;  // one-based; empty rows: none
  bool piecesInWindow = false;  // the stackable pieces go into a page, not into the room
  state::LevelData record;      // the progress record's sizes and completion rule
  std::map<int, View> viewRows;
  std::map<int, Spot> spots;
  std::map<std::string, ClipRows> props;
  std::map<int, ClipRows> pageRows;
  std::map<std::string, CycleLock> locks;
  std::map<std::string, SwapPuzzle> swaps;
  std::string socketName;  // the inner clip of the two-item socket, if the level has one
  nlohmann::json extra;    // data of the level's own puzzles
  std::vector<HintStep> hintSteps;  // hints.json beside scene.json, made with the walkthrough; may be empty

  const View& viewOf(int spot) const;
  const View* viewNamed(const std::string& label) const;  // the view of label "a<n>"
  static SceneTable parse(const nlohmann::json& j, const std::string& where);
  static SceneTable load(const std::string& file);
  void loadHints(const std::string& file);  // no file: no table
};

struct SceneTables {
  SceneTable level[5];
  // levels/level1/scene.json … level4; a later folder replaces the levels it holds.
  static SceneTables load(const std::vector<std::string>& levelsDirs);
};

Row parseRow(const std::string& text, const std::string& where);  // "stop a1; target hitMc 19"

bool holds(const Condition& c, const state::ProgressRecord& record);

// The label item N's panel slot shows for this record: its first later picture whose condition
// holds, else "a1".
std::string itemPictureLabel(const SceneTable& table, int N, const state::ProgressRecord& record);

}  // namespace game
