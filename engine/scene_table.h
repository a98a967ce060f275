#pragma once
// A level as data: its views, zoom spots, thumbnails, inner clips, inspection pages, props and
// puzzles, each clip's labels with the steps they run on arrival. Loaded from
// levels/<level>/scene.json; the format is described in levels/README.md.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

struct Step {
  enum class Op {
    Stop, Play, PlayNext, Lock, Unlock, Set, Clear, Target, TargetLater, LockTargetLater, Pickup, PickupFree,
    Reveal, RevealPlay, Nested, Unnest, Close, CloseDelayed, CloseOnce, Return, Reopen, ReopenThumb, Hooks, Win,
    Cycle, Swap, Special, Sockets, SocketTarget, StackSockets, StackTarget, HideArrows, Hide, Show, If
  };
  Op op = Op::Stop;
  std::string s1, s2;   // a label, a child path, a name
  std::vector<int> n;   // numbers: flags, items, spots
  Condition cond;       // If
  std::vector<Step> then, otherwise;
  std::string text;     // the step as written, for messages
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

struct SceneTable {
  int level = 0;
  std::string tag;
  int views = 0, pages = 0;
  std::map<int, View> viewRows;
  std::map<int, Spot> spots;
  std::map<std::string, ClipRows> props;
  std::map<int, ClipRows> pageRows;
  std::map<std::string, CycleLock> locks;
  std::map<std::string, SwapPuzzle> swaps;
  std::string socketName;  // the inner clip of the two-item socket, if the level has one
  nlohmann::json extra;    // data of the level's own puzzles

  const View& viewOf(int spot) const;
  static SceneTable parse(const nlohmann::json& j, const std::string& where);
  static SceneTable load(const std::string& file);
};

struct SceneTables {
  SceneTable level[5];
  // levels/level1/scene.json … level4; a later folder replaces the levels it holds.
  static SceneTables load(const std::vector<std::string>& levelsDirs);
};

}  // namespace game
